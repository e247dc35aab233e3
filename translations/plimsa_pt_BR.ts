<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Plimsa</name>
    <message>
        <source>Loan amount must be greater than zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest rate must be greater than zero and less than 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment must be greater than zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of years must be a whole number greater than zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot calculate with these values. Try different numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either the payment value, or the number<byte value="xd"/>of years is too low.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate a loan first: the payment schedule needs its amount, interest rate, payment and number of years.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payment does not cover the interest of the first period, so the loan would never be repaid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payment and the interest of the first period are less than a cent apart, and a schedule pays whole cents: rounded to the cent, the payment does not cover that interest, so the loan would never be repaid. A higher payment or a shorter loan makes a schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payment schedule would have more than 100,000 payments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loan amount and the payment must be less than 1,000,000,000,000 for a payment schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loan amount must be at least 0.01.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first payment date must be a real date of the years 1 to 9999.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra payments cannot be negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra payments must be less than 1,000,000,000,000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no payment number: extra payments are made at payments 1 to 100,000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The yearly extra is made with one payment of each year: its number in the year must be a whole number from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lump sum needs the number or the date of the payment it is made with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a payment number from 1 to 100,000 nor a real date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There can be at most 1,000 lump sums.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paying extra saves %1 interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paying extra saves %1 interest; the loan ends %2 sooner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paying extra saves %1 interest; the loan ends %2 sooner, on %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the payment falls to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no payment schedule to show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance falls from %1 to %2 over %3 payments; interest paid %4 in all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without the extra payments the loan would take %1 payments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plimsa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the payment schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the payment schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the calculator&apos;s %1 counts every payment alike, the last too)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calculator&apos;s entries have changed since: this is the schedule of the loan last calculated. Press Calculate to update it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The payment schedule could not be saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display is available; run it on a desktop, or without one as &apos;xvfb-run plimsa&apos; (Debian package xvfb).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The extra payment with every payment from payment %1 on is never made: the loan is repaid before then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The yearly extra payment with payment %1 of each year is never made: the loan is repaid before then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lump sum at payment %1 is never paid: the loan is repaid before then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lump sum on %1 is never paid: the loan is repaid before then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lump sum on %1 is never paid: the schedule has no payment dates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortnightly Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown value &apos;%1&apos; for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing value for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --start is no date of the form YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--csv and --json cannot be combined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--batch writes JSON; --csv cannot be combined with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--start needs --schedule or --csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;start&apos; needs &apos;schedule&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs --schedule or --csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs &apos;schedule&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --lump is neither N=AMOUNT nor YYYY-MM-DD=AMOUNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a lump sum at a date needs the first payment&apos;s date (--start)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad value for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: plimsa-calc [--period weekly|fortnightly|monthly] [--solve amount|rate|payment|years]
                   [--amount TEXT] [--rate TEXT] [--payment TEXT] [--years TEXT]
                   [--schedule[=yearly]] [--start YYYY-MM-DD] [--json | --csv]
                   [--extra AMOUNT [--extra-from N]] [--yearly-extra AMOUNT [--yearly-at P]]
                   [--lump N=AMOUNT | --lump YYYY-MM-DD=AMOUNT ...] [--lower-payment]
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
              (the extra options need --schedule or --csv; amounts are read as --amount)
  --batch     read one JSON object of options per line from the standard input and
              print one JSON line for each; the command line&apos;s options are defaults
  --version   print the version
  --help      print this text

Messages and errors go to the standard error, except with --json and --batch.
Exit status: 0 calculated, 1 a message, 2 an error, 64 a usage error.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where you will find all my software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To contact me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Loan Calculator -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeware by Kestrin Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Kestrin Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Philosophy page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where you will find my ideas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Plimsa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortnightly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solve for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loan &amp;Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest &amp;Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly &amp;Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of &amp;Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eg. 10 = 10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate the selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plimsa::CommandLine</name>
    <message>
        <source>Plimsa, a loan calculator: pick how often payments are made and what to solve for, type the other three values and press Calculate.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plimsa::ExtraPaymentsPanel</name>
    <message>
        <source>E&amp;xtra payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With every payme&amp;nt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra amount with every payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fr&amp;om payment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First payment with the extra amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a yea&amp;r:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra amount once a year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a&amp;t payment of the year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment of the year with the yearly extra amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;horten the term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lo&amp;wer the payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At payment or date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lump s&amp;ums:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lump sums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleChart</name>
    <message>
        <source>Balance without extra payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Principal paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of the balance, the interest and the principal over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before the first payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After payment %1 (year %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Balance: %2
Interest paid: %3
Principal paid: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Balance without extra payments: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleOpener</name>
    <message>
        <source>Payment schedule...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleWindow</name>
    <message>
        <source>weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fortnightly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment schedule — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Every payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yearly summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First payment date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment schedule table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2% a year: %3 %4 payments of %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, the last %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; total paid %1, interest %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>payment-schedule.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plimsa::TAboutForm</name>
    <message>
        <source>1. Select the item you want to calculate by<byte value="xd"/>clicking on the appropriate radio button.<byte value="xd"/><byte value="xd"/>2. Enter the other three values.<byte value="xd"/><byte value="xd"/>3. Click on the &quot;Calculate&quot; button.<byte value="xd"/><byte value="xd"/>Note: Every effort has been made to make<byte value="xd"/>calculations as accurate as possible, but<byte value="xd"/>this freeware program comes with no<byte value="xd"/>guarantee as to the accuracy of its results.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plimsa::TForm1</name>
    <message>
        <source>loan amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interest rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number of years</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>plimsa::TUpDown</name>
    <message>
        <source>Change %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps the %1 up or down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes the %1 one step bigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes the %1 one step smaller</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
