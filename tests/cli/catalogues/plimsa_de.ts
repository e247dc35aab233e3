<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Test translations for plimsa-calc's catalogues (tests/cli), apart from the real ones, which
     are still being translated. They hold what the catalogue writer must keep, decode or leave
     out. -->
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Plimsa</name>
    <message>
        <source>Try &apos;plimsa-calc --help&apos; for more information.</source>
        <translation>Mehr dazu zeigt „plimsa-calc --help“.</translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinsfuß</translation>
    </message>
    <message>
        <source>Monthly Payment</source>
        <translation>Monatliche Rate</translation>
    </message>
    <message>
        <source>Number of Years</source>
        <translation>Laufzeit in Jahren</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Insgesamt gezahlt</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation type="unfinished">Gezahlte Zinsen</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="vanished">Saldo</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>of a column</comment>
        <translation>Summe der Spalte</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Either the payment value, or the number<byte value="xd"/>of years is too low.</source>
        <translation>Entweder die Rate oder die Zahl<byte value="xd"/>der Jahre ist zu niedrig.</translation>
    </message>
    <message>
        <source>Cannot calculate with these values. Try different numbers.</source>
        <translation>Mit diesen Werten lässt sich nicht rechnen.</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>unbekannter Schlüssel „%1“</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>Usage: plimsa-calc [--period weekly|fortnightly|monthly] [--solve amount|rate|payment|years]
                   [--amount TEXT] [--rate TEXT] [--payment TEXT] [--years TEXT]
                   [--schedule[=yearly]] [--start YYYY-MM-DD] [--json | --csv]
                   [--extra AMOUNT [--extra-from N]] [--yearly-extra AMOUNT [--yearly-at P]]
                   [--lump N=AMOUNT | --lump YYYY-MM-DD=AMOUNT ...] [--lower-payment]
                   [--rate-change N=RATE | --rate-change YYYY-MM-DD=RATE ...]
                   [--keep-payment] [--fee AMOUNT] [--payment-fee AMOUNT]
       plimsa-calc --batch [OPTIONS] &lt; lines.jsonl

Runs the loan calculator&apos;s Calculate command on the given entries and prints the six
fields, then the message or the error. The entries start as in the window: years &quot;30&quot;,
monthly payments, no solve-for choice (the number of years is then computed and emptied).
Numbers are read and written in the formats of the user&apos;s locale.

  --period    how often payments are made (default monthly; biweekly = fortnightly)
  --solve     the quantity to calculate
  --amount, --rate, --payment, --years
              the entry texts, as typed into the window (an empty text is ignored)
  --schedule  also print the payment schedule: every payment, or a summary per year
  --start     the date of the first payment, for the schedule&apos;s dates
  --json      print one JSON object with the six fields, their &quot;values&quot; as numbers,
              &quot;message&quot; and &quot;error&quot;, and the &quot;schedule&quot; when asked for
  --csv       print only the schedule, as CSV (implies --schedule)
  --extra     an extra amount paid with every payment, from payment --extra-from on
              (default 1)
  --yearly-extra
              an extra amount paid once a year, with payment --yearly-at of each year
              (1 to the payments in a year; default the year&apos;s last)
  --lump      a lump sum at a payment number, or at the first payment on or after a date
              (needs --start); may be repeated
  --lower-payment
              the extras lower the payment instead of ending the loan sooner
              (the extra options need --schedule or --csv; their numbers are read
              strictly, as the locale writes them: 1,234.56, never 1e3)
  --rate-change
              a new yearly rate from a payment number on (2 or later), or from the first
              payment on or after a date (needs --start); may be repeated
  --keep-payment
              the payment stays at a rate change and the loan ends when repaid, instead
              of a new payment that ends it on time (both need --schedule or --csv)
  --fee       a fee paid when the loan starts
  --payment-fee
              a fee paid with every payment (with either fee the annual percentage rate
              and the total cost are printed too)
  --batch     read one JSON object of options per line from the standard input and
              print one JSON line for each; the command line&apos;s options are defaults
  --version   print the version
  --help      print this text

Messages and errors go to the standard error, except with --json and --batch.
Exit status: 0 calculated, 1 a message, 2 an error, 64 a usage error.
</source>
        <translation>Aufruf: plimsa-calc [OPTIONEN]
Rechnet wie der Knopf „Berechnen“ des Kreditrechners.
</translation>
    </message>
</context>
<context>
    <name>plimsa::TForm1</name>
    <message>
        <source>Loan Amount</source>
        <translation>Betrag des Fensters</translation>
    </message>
</context>
</TS>
