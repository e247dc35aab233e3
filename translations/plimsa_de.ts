<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Plimsa</name>
    <message>
        <source>Loan amount must be greater than zero.</source>
        <translation>Der Kreditbetrag muss größer als null sein.</translation>
    </message>
    <message>
        <source>Interest rate must be greater than zero and less than 100%</source>
        <translation>Der Zinssatz muss größer als null und kleiner als 100 % sein</translation>
    </message>
    <message>
        <source>Payment must be greater than zero.</source>
        <translation>Die Rate muss größer als null sein.</translation>
    </message>
    <message>
        <source>Number of years must be a whole number greater than zero.</source>
        <translation>Die Laufzeit in Jahren muss eine ganze Zahl größer als null sein.</translation>
    </message>
    <message>
        <source>Cannot calculate with these values. Try different numbers.</source>
        <translation>Mit diesen Werten ist keine Berechnung möglich. Versuchen Sie andere Zahlen.</translation>
    </message>
    <message>
        <source>Either the payment value, or the number<byte value="xd"/>of years is too low.</source>
        <translation>Entweder die Rate oder die Laufzeit<byte value="xd"/>ist zu niedrig.</translation>
    </message>
    <message>
        <source>Calculate a loan first: the payment schedule needs its amount, interest rate, payment and number of years.</source>
        <translation>Berechnen Sie zuerst einen Kredit: Der Tilgungsplan benötigt Kreditbetrag, Zinssatz, Rate und Laufzeit.</translation>
    </message>
    <message>
        <source>The payment does not cover the interest of the first period, so the loan would never be repaid.</source>
        <translation>Die Rate deckt die Zinsen der ersten Periode nicht, daher würde der Kredit nie zurückgezahlt.</translation>
    </message>
    <message>
        <source>The payment and the interest of the first period are less than a cent apart, and a schedule pays whole cents: rounded to the cent, the payment does not cover that interest, so the loan would never be repaid. A higher payment or a shorter loan makes a schedule.</source>
        <translation>Die Rate und die Zinsen der ersten Periode liegen weniger als einen Cent auseinander, und ein Tilgungsplan rechnet mit ganzen Cent: Auf den Cent gerundet deckt die Rate diese Zinsen nicht, daher würde der Kredit nie zurückgezahlt. Mit einer höheren Rate oder einer kürzeren Laufzeit entsteht ein Tilgungsplan.</translation>
    </message>
    <message>
        <source>The payment schedule would have more than 100,000 payments.</source>
        <translation>Der Tilgungsplan hätte mehr als 100.000 Raten.</translation>
    </message>
    <message>
        <source>The loan amount and the payment must be less than 1,000,000,000,000 for a payment schedule.</source>
        <translation>Für einen Tilgungsplan müssen Kreditbetrag und Rate kleiner als 1.000.000.000.000 sein.</translation>
    </message>
    <message>
        <source>The loan amount must be at least 0.01.</source>
        <translation>Der Kreditbetrag muss mindestens 0,01 betragen.</translation>
    </message>
    <message>
        <source>The first payment date must be a real date of the years 1 to 9999.</source>
        <translation>Das Datum der ersten Rate muss ein gültiges Datum der Jahre 1 bis 9999 sein.</translation>
    </message>
    <message>
        <source>Extra payments cannot be negative.</source>
        <translation>Sondertilgungen können nicht negativ sein.</translation>
    </message>
    <message>
        <source>Extra payments must be less than 1,000,000,000,000.</source>
        <translation>Sondertilgungen müssen kleiner als 1.000.000.000.000 sein.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no payment number: extra payments are made at payments 1 to 100,000.</source>
        <translation>„%1“ ist keine Ratennummer: Sondertilgungen erfolgen mit den Raten 1 bis 100.000.</translation>
    </message>
    <message>
        <source>The yearly extra is made with one payment of each year: its number in the year must be a whole number from 1 to %1.</source>
        <translation>Die jährliche Sondertilgung erfolgt mit einer Rate jedes Jahres: Deren Nummer im Jahr muss eine ganze Zahl von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>A lump sum needs the number or the date of the payment it is made with.</source>
        <translation>Eine Einmalzahlung braucht die Nummer oder das Datum der Rate, mit der sie erfolgt.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a payment number from 1 to 100,000 nor a real date.</source>
        <translation>„%1“ ist weder eine Ratennummer von 1 bis 100.000 noch ein gültiges Datum.</translation>
    </message>
    <message>
        <source>There can be at most 1,000 lump sums.</source>
        <translation>Es sind höchstens 1.000 Einmalzahlungen möglich.</translation>
    </message>
    <message>
        <source>; the payment falls to %1</source>
        <translation>; die Rate sinkt auf %1</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>keinen Tag</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Betrag (%1)</translation>
    </message>
    <message>
        <source>There is no payment schedule to show.</source>
        <translation>Kein Tilgungsplan zum Anzeigen vorhanden.</translation>
    </message>
    <message>
        <source>Plimsa</source>
        <translation>Plimsa</translation>
    </message>
    <message>
        <source>Save the payment schedule</source>
        <translation>Tilgungsplan speichern</translation>
    </message>
    <message>
        <source>Print the payment schedule</source>
        <translation>Tilgungsplan drucken</translation>
    </message>
    <message>
        <source>(the calculator&apos;s %1 counts every payment alike, the last too)</source>
        <translation>(der Rechner kommt auf %1, da er jede Rate gleich zählt, auch die letzte)</translation>
    </message>
    <message>
        <source>The calculator&apos;s entries have changed since: this is the schedule of the loan last calculated. Press Calculate to update it.</source>
        <translation>Die Eingaben im Rechner haben sich seitdem geändert: Dies ist der Tilgungsplan des zuletzt berechneten Kredits. Klicken Sie auf „Berechnen“, um ihn zu aktualisieren.</translation>
    </message>
    <message>
        <source>The payment schedule could not be saved as %1.</source>
        <translation>Der Tilgungsplan konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>no display is available; run it on a desktop, or without one as &apos;xvfb-run plimsa&apos; (Debian package xvfb).</source>
        <translation>kein Display verfügbar; starten Sie das Programm auf einem Desktop oder ohne Display als „xvfb-run plimsa“ (Debian-Paket xvfb).</translation>
    </message>
    <message>
        <source>The extra payment with every payment from payment %1 on is never made: the loan is repaid before then.</source>
        <translation>Die Sondertilgung mit jeder Rate ab Rate %1 wird nie gezahlt: Der Kredit ist schon vorher zurückgezahlt.</translation>
    </message>
    <message>
        <source>The yearly extra payment with payment %1 of each year is never made: the loan is repaid before then.</source>
        <translation>Die jährliche Sondertilgung mit Rate %1 jedes Jahres wird nie gezahlt: Der Kredit ist schon vorher zurückgezahlt.</translation>
    </message>
    <message>
        <source>The lump sum at payment %1 is never paid: the loan is repaid before then.</source>
        <translation>Die Einmalzahlung bei Rate %1 wird nie gezahlt: Der Kredit ist schon vorher zurückgezahlt.</translation>
    </message>
    <message>
        <source>The lump sum on %1 is never paid: the loan is repaid before then.</source>
        <translation>Die Einmalzahlung am %1 wird nie gezahlt: Der Kredit ist schon vorher zurückgezahlt.</translation>
    </message>
    <message>
        <source>The lump sum on %1 is never paid: the schedule has no payment dates.</source>
        <translation>Die Einmalzahlung am %1 wird nie gezahlt: Der Tilgungsplan hat keine Zahlungstermine.</translation>
    </message>
    <message>
        <source>Weekly Payment</source>
        <translation>Wöchentliche Rate</translation>
    </message>
    <message>
        <source>Fortnightly Payment</source>
        <translation>14-tägliche Rate</translation>
    </message>
    <message>
        <source>Monthly Payment</source>
        <translation>Monatliche Rate</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Gezahlt</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Sondertilg.</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation>Kreditbetrag</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Number of Years</source>
        <translation>Laufzeit (Jahre)</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Zinsen</translation>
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
        <source>unknown value &apos;%1&apos; for %2</source>
        <translation>unbekannter Wert „%1“ für %2</translation>
    </message>
    <message>
        <source>missing value for %1</source>
        <translation>fehlender Wert für %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 erwartet keinen Wert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --start is no date of the form YYYY-MM-DD</source>
        <translation>„%1“ für --start ist kein Datum der Form YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--csv and --json cannot be combined</source>
        <translation>--csv und --json können nicht kombiniert werden</translation>
    </message>
    <message>
        <source>--batch writes JSON; --csv cannot be combined with it</source>
        <translation>--batch schreibt JSON; --csv kann nicht damit kombiniert werden</translation>
    </message>
    <message>
        <source>--start needs --schedule or --csv</source>
        <translation>--start erfordert --schedule oder --csv</translation>
    </message>
    <message>
        <source>&apos;start&apos; needs &apos;schedule&apos;</source>
        <translation>„start“ erfordert „schedule“</translation>
    </message>
    <message>
        <source>%1 needs --schedule or --csv</source>
        <translation>%1 erfordert --schedule oder --csv</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs &apos;schedule&apos;</source>
        <translation>„%1“ erfordert „schedule“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --lump is neither N=AMOUNT nor YYYY-MM-DD=AMOUNT</source>
        <translation>„%1“ für --lump ist weder N=AMOUNT noch YYYY-MM-DD=AMOUNT</translation>
    </message>
    <message>
        <source>a lump sum at a date needs the first payment&apos;s date (--start)</source>
        <translation>eine Einmalzahlung an einem Datum erfordert das Datum der ersten Rate (--start)</translation>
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
        <source>bad value for &apos;%1&apos;</source>
        <translation>ungültiger Wert für „%1“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist kein gültiger Gleitkommawert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist kein gültiger ganzzahliger Wert</translation>
    </message>
    <message>
        <source>Paying %1 extra in all saves %2 interest</source>
        <translation>Sondertilgungen von insgesamt %1 sparen %2 Zinsen</translation>
    </message>
    <message>
        <source>Paying %1 extra in all saves %2 interest; the loan ends %3 sooner</source>
        <translation>Sondertilgungen von insgesamt %1 sparen %2 Zinsen; der Kredit endet %3 früher</translation>
    </message>
    <message>
        <source>Paying %1 extra in all saves %2 interest; the loan ends %3 sooner, on %4</source>
        <translation>Sondertilgungen von insgesamt %1 sparen %2 Zinsen; der Kredit endet %3 früher, am %4</translation>
    </message>
    <message>
        <source>; the payment stays the same: an extra with every payment never lowers it, only a yearly extra or a lump sum does</source>
        <translation>; die Rate bleibt gleich: Eine Sondertilgung mit jeder Rate senkt sie nie, nur eine jährliche Sondertilgung oder eine Einmalzahlung</translation>
    </message>
    <message>
        <source>; the payment stays the same: no yearly extra or lump sum is paid before the loan&apos;s last payment</source>
        <translation>; die Rate bleibt gleich: Keine jährliche Sondertilgung und keine Einmalzahlung wird vor der letzten Rate gezahlt</translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 Jahr</numerusform>
            <numerusform>%1 Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 Monat</numerusform>
            <numerusform>%1 Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 Woche</numerusform>
            <numerusform>%1 Wochen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an amount, such as %2.</source>
        <translation>„%1“ ist kein Betrag wie etwa %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than two decimals.</source>
        <translation>„%1“ hat mehr als zwei Nachkommastellen.</translation>
    </message>
    <message>
        <source>With every payment</source>
        <translation>Mit jeder Rate</translation>
    </message>
    <message>
        <source>From payment</source>
        <translation>Ab Rate</translation>
    </message>
    <message>
        <source>Once a year</source>
        <translation>Einmal jährlich</translation>
    </message>
    <message>
        <source>At payment of the year</source>
        <translation>Mit Rate Nr. im Jahr</translation>
    </message>
    <message>
        <source>Lump sum %1, payment or date</source>
        <translation>Einmalzahlung %1, Rate oder Datum</translation>
    </message>
    <message>
        <source>Lump sum %1, amount</source>
        <translation>Einmalzahlung %1, Betrag</translation>
    </message>
    <message>
        <source>%1 extra with every payment</source>
        <translation>%1 Sondertilgung mit jeder Rate</translation>
    </message>
    <message>
        <source>%1 extra with every payment from payment %2 on</source>
        <translation>%1 Sondertilgung mit jeder Rate ab Rate %2</translation>
    </message>
    <message>
        <source>%1 extra once a year, with payment %2 of each year</source>
        <translation>%1 Sondertilgung einmal jährlich, mit Rate %2 jedes Jahres</translation>
    </message>
    <message>
        <source>%1 extra once a year, with the last payment of each year</source>
        <translation>%1 Sondertilgung einmal jährlich, mit der letzten Rate jedes Jahres</translation>
    </message>
    <message>
        <source>Lump sum of %1 with payment %2</source>
        <translation>Einmalzahlung von %1 mit Rate %2</translation>
    </message>
    <message>
        <source>Lump sum of %1 with the first payment on or after %2</source>
        <translation>Einmalzahlung von %1 mit der ersten Rate am oder nach dem %2</translation>
    </message>
    <message>
        <source>The extra payments shorten the term: the payment stays and the loan ends sooner.</source>
        <translation>Die Sondertilgungen verkürzen die Laufzeit: Die Rate bleibt, und der Kredit endet früher.</translation>
    </message>
    <message>
        <source>The extra payments lower the payment: it falls after each yearly extra payment and lump sum, and the loan ends no later than without them.</source>
        <translation>Die Sondertilgungen senken die Rate: Sie sinkt nach jeder jährlichen Sondertilgung und jeder Einmalzahlung, und der Kredit endet nicht später als ohne sie.</translation>
    </message>
    <message>
        <source>Until this is corrected, the table and the chart show the loan without the extra payments.</source>
        <translation>Bis dies berichtigt ist, zeigen Tabelle und Diagramm das Darlehen ohne Sondertilgungen.</translation>
    </message>
    <message>
        <source>The payment schedule could not be printed to %1.</source>
        <translation>Der Tilgungsplan konnte nicht in %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>The payment schedule could not be printed on %1.</source>
        <translation>Der Tilgungsplan konnte nicht auf dem Drucker %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>The print was cancelled, and its file %1 could not be removed: it holds only the pages printed before.</source>
        <translation>Der Druck wurde abgebrochen, und seine Datei %1 konnte nicht entfernt werden: Sie enthält nur die zuvor gedruckten Seiten.</translation>
    </message>
    <message>
        <source>The print was cancelled; the pages already sent to %1 may still print.</source>
        <translation>Der Druck wurde abgebrochen; die bereits an %1 gesendeten Seiten werden möglicherweise noch gedruckt.</translation>
    </message>
    <message>
        <source>Try &apos;plimsa-calc --help&apos; for more information.</source>
        <translation>Mehr dazu zeigt „plimsa-calc --help“.</translation>
    </message>
    <message>
        <source>The lump sum on %1 comes before the first payment: it is paid with payment 1.</source>
        <translation>Die Einmalzahlung am %1 liegt vor der ersten Zahlung: Sie wird mit Zahlung 1 geleistet.</translation>
    </message>
    <message numerus="yes">
        <source>Balance falls from %2 to %3 over %1 payment(s); interest paid %4 in all.</source>
        <translation>
            <numerusform>Die Restschuld sinkt über %1 Rate von %2 auf %3; gezahlte Zinsen insgesamt %4.</numerusform>
            <numerusform>Die Restschuld sinkt über %1 Raten von %2 auf %3; gezahlte Zinsen insgesamt %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Without the extra payments the loan would take %1 payment(s).</source>
        <translation>
            <numerusform>Ohne die Sondertilgungen bräuchte der Kredit %1 Rate.</numerusform>
            <numerusform>Ohne die Sondertilgungen bräuchte der Kredit %1 Raten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Two rate changes fall at payment %1.</source>
        <translation>Zwei Zinsänderungen fallen auf Rate %1.</translation>
    </message>
    <message>
        <source>From payment %1 on, the interest at %2 is not below the payment: the loan is never repaid.</source>
        <translation>Ab Rate %1 sind die Zinsen bei %2 nicht kleiner als die Rate: Der Kredit wird nie zurückgezahlt.</translation>
    </message>
    <message>
        <source>The rate change at payment %1 takes no effect: the loan is repaid before then.</source>
        <translation>Die Zinsänderung ab Rate %1 wirkt nicht: Der Kredit ist schon vorher zurückgezahlt.</translation>
    </message>
    <message>
        <source>The rate change on %1 takes no effect: the loan is repaid before then.</source>
        <translation>Die Zinsänderung am %1 wirkt nicht: Der Kredit ist schon vorher zurückgezahlt.</translation>
    </message>
    <message>
        <source>The rate change on %1 takes no effect: the schedule has no payment dates.</source>
        <translation>Die Zinsänderung am %1 wirkt nicht: Der Tilgungsplan hat keine Zahlungstermine.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no payment for a rate change: payment 1 has the loan&apos;s own rate, and a change applies from payment 2 to 100,000.</source>
        <translation>„%1“ ist keine Rate für eine Zinsänderung: Für Rate 1 gilt der Zinssatz des Kredits, eine Änderung gilt ab Rate 2 bis 100.000.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a payment number from 2 to 100,000 nor a real date.</source>
        <translation>„%1“ ist weder eine Ratennummer von 2 bis 100.000 noch ein gültiges Datum.</translation>
    </message>
    <message>
        <source>A rate change needs the number or the date of the payment it applies from.</source>
        <translation>Eine Zinsänderung braucht die Nummer oder das Datum der Rate, ab der sie gilt.</translation>
    </message>
    <message>
        <source>A rate change needs its new yearly rate.</source>
        <translation>Eine Zinsänderung braucht ihren neuen Jahreszinssatz.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a yearly rate in percent, such as %2.</source>
        <translation>„%1“ ist kein Jahreszinssatz in Prozent wie etwa %2.</translation>
    </message>
    <message>
        <source>There can be at most 100 rate changes.</source>
        <translation>Es sind höchstens 100 Zinsänderungen möglich.</translation>
    </message>
    <message>
        <source>Fees cannot be negative.</source>
        <translation>Gebühren können nicht negativ sein.</translation>
    </message>
    <message>
        <source>Fees must be less than 1,000,000,000,000.</source>
        <translation>Gebühren müssen kleiner als 1.000.000.000.000 sein.</translation>
    </message>
    <message>
        <source>Rate change %1, from payment</source>
        <translation>Zinsänderung %1, ab Rate</translation>
    </message>
    <message>
        <source>Rate change %1, rate</source>
        <translation>Zinsänderung %1, Zinssatz</translation>
    </message>
    <message>
        <source>Fee at the start</source>
        <translation>Gebühr zu Beginn</translation>
    </message>
    <message>
        <source>Fee with every payment</source>
        <translation>Gebühr mit jeder Rate</translation>
    </message>
    <message>
        <source>From payment %1: %2, payment %3.</source>
        <translation>Ab Rate %1: %2, Rate %3.</translation>
    </message>
    <message>
        <source>From payment %1, %2: %3, payment %4.</source>
        <translation>Ab Rate %1, %2: %3, Rate %4.</translation>
    </message>
    <message>
        <source>From payment %1: %2, the payment stays.</source>
        <translation>Ab Rate %1: %2, die Rate bleibt gleich.</translation>
    </message>
    <message>
        <source>From payment %1, %2: %3, the payment stays.</source>
        <translation>Ab Rate %1, %2: %3, die Rate bleibt gleich.</translation>
    </message>
    <message>
        <source>APR %1; total cost with the fees %2.</source>
        <translation>Effektiver Jahreszins %1; Gesamtkosten mit Gebühren %2.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Effektivzins</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Gesamtkosten</translation>
    </message>
    <message>
        <source>none: the fee at the start is not below the loan amount</source>
        <translation>keiner: Die Gebühr bei Beginn ist nicht kleiner als der Kreditbetrag</translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --rate-change is neither N=RATE nor YYYY-MM-DD=RATE</source>
        <translation>„%1“ für --rate-change ist weder N=RATE noch YYYY-MM-DD=RATE</translation>
    </message>
    <message>
        <source>a rate change at a date needs the first payment&apos;s date (--start)</source>
        <translation>eine Zinsänderung an einem Datum erfordert das Datum der ersten Rate (--start)</translation>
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
        <translation>Aufruf: plimsa-calc [--period weekly|fortnightly|monthly]
                    [--solve amount|rate|payment|years]
                    [--amount TEXT] [--rate TEXT] [--payment TEXT]
                    [--years TEXT] [--schedule[=yearly]] [--start YYYY-MM-DD]
                    [--json | --csv] [--extra AMOUNT [--extra-from N]]
                    [--yearly-extra AMOUNT [--yearly-at P]]
                    [--lump N=AMOUNT | --lump YYYY-MM-DD=AMOUNT ...]
                    [--lower-payment]
                    [--rate-change N=RATE | --rate-change YYYY-MM-DD=RATE ...]
                    [--keep-payment] [--fee AMOUNT] [--payment-fee AMOUNT]
        plimsa-calc --batch [OPTIONS] &lt; lines.jsonl

Führt den Befehl „Berechnen“ des Kreditrechners mit den angegebenen Eingaben aus
und gibt die sechs Felder aus, danach die Meldung oder den Fehler. Die Eingaben
beginnen wie im Fenster: Laufzeit „30“, monatliche Raten, nichts unter
„Gesucht“ gewählt (dann wird die Laufzeit berechnet und geleert).
Zahlen werden in den Formaten des Gebietsschemas des Benutzers gelesen und
geschrieben.

  --period    wie oft Raten gezahlt werden (Standard monthly; biweekly =
              fortnightly)
  --solve     die zu berechnende Größe
  --amount, --rate, --payment, --years
              die Eingabetexte, wie ins Fenster getippt (ein leerer Text wird
              ignoriert)
  --schedule  auch den Tilgungsplan ausgeben: jede Rate oder eine Übersicht je
              Jahr
  --start     das Datum der ersten Rate, für die Termine des Tilgungsplans
  --json      ein JSON-Objekt mit den sechs Feldern ausgeben, ihren &quot;values&quot; als
              Zahlen, &quot;message&quot; und &quot;error&quot; sowie dem &quot;schedule&quot;, falls verlangt
  --csv       nur den Tilgungsplan ausgeben, als CSV (schließt --schedule ein)
  --extra     ein Zusatzbetrag, mit jeder Rate ab Rate --extra-from gezahlt
              (Standard 1)
  --yearly-extra
              ein Zusatzbetrag, einmal im Jahr mit Rate --yearly-at jedes Jahres
              gezahlt (1 bis Raten pro Jahr; Standard die letzte des Jahres)
  --lump      eine Einmalzahlung bei einer Ratennummer oder bei der ersten Rate
              an oder nach einem Datum (erfordert --start); wiederholbar
  --lower-payment
              die Sondertilgungen senken die Rate, statt den Kredit früher zu
              beenden (die Optionen für Sondertilgungen erfordern --schedule
              oder --csv; ihre Zahlen werden streng im Format des
              Gebietsschemas gelesen: 1.234,56, nie 1e3)
  --rate-change
              ein neuer Jahreszins ab einer Ratennummer (2 oder später) oder ab
              der ersten Rate an oder nach einem Datum (erfordert --start);
              wiederholbar
  --keep-payment
              die Rate bleibt bei einer Zinsänderung und der Kredit läuft bis
              zur Tilgung, statt einer neuen Rate, die ihn pünktlich beendet
              (beide erfordern --schedule oder --csv)
  --fee       eine Gebühr bei Beginn des Kredits
  --payment-fee
              eine Gebühr mit jeder Rate (mit einer der Gebühren werden auch
              der effektive Jahreszins und die Gesamtkosten ausgegeben)
  --batch     je Zeile ein JSON-Objekt mit Optionen von der Standardeingabe
              lesen und für jedes eine JSON-Zeile ausgeben; die Optionen der
              Befehlszeile sind die Vorgaben
  --version   die Version ausgeben
  --help      diesen Text ausgeben

Meldungen und Fehler gehen auf die Standardfehlerausgabe, außer bei --json und
--batch.
Exit-Status: 0 berechnet, 1 eine Meldung, 2 ein Fehler, 64 ein Aufruffehler.
</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Software page:</source>
        <translation>Softwareseite:</translation>
    </message>
    <message>
        <source>Where you will find all my software</source>
        <translation>Hier finden Sie meine gesamte Software</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>To contact me</source>
        <translation>So erreichen Sie mich</translation>
    </message>
    <message>
        <source>- Loan Calculator -</source>
        <translation>- Kreditrechner -</translation>
    </message>
    <message>
        <source>Freeware by Kestrin Software</source>
        <translation>Freeware von Kestrin Software</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Kestrin Software</source>
        <translation>Copyright (C) 2026 Kestrin Software</translation>
    </message>
    <message>
        <source>Philosophy page:</source>
        <translation>Philosophieseite:</translation>
    </message>
    <message>
        <source>Where you will find my ideas</source>
        <translation>Hier finden Sie meine Ideen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Plimsa</source>
        <translation>Plimsa</translation>
    </message>
    <message>
        <source>Payments made</source>
        <translation>Raten pro</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Fortnightly</source>
        <translation>14 Tage</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Solve for:</source>
        <translation>Gesucht:</translation>
    </message>
    <message>
        <source>Loan &amp;Amount</source>
        <translation>&amp;Kreditbetrag</translation>
    </message>
    <message>
        <source>Interest &amp;Rate</source>
        <translation>&amp;Zinssatz</translation>
    </message>
    <message>
        <source>Monthly &amp;Payment</source>
        <translation>Monatliche &amp;Rate</translation>
    </message>
    <message>
        <source>Number of &amp;Years</source>
        <translation>Laufzeit (&amp;Jahre)</translation>
    </message>
    <message>
        <source>eg. 10 = 10%</source>
        <translation>z. B. 10 = 10 %</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Quit this program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>Clear all entries</source>
        <translation>Alle Eingaben löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Calculate the selected item</source>
        <translation>Den gewählten Wert berechnen</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
</context>
<context>
    <name>plimsa::CommandLine</name>
    <message>
        <source>Plimsa, a loan calculator: pick how often payments are made and what to solve for, type the other three values and press Calculate.</source>
        <translation>Plimsa, ein Kreditrechner: Wählen Sie, wie oft Raten gezahlt werden und was berechnet werden soll, geben Sie die anderen drei Werte ein und klicken Sie auf „Berechnen“.</translation>
    </message>
</context>
<context>
    <name>plimsa::ExtraPaymentsPanel</name>
    <message>
        <source>E&amp;xtra payments</source>
        <translation>S&amp;ondertilgungen</translation>
    </message>
    <message>
        <source>last</source>
        <translation>letzte</translation>
    </message>
    <message>
        <source>With every payme&amp;nt:</source>
        <translation>M&amp;it jeder Rate:</translation>
    </message>
    <message>
        <source>Extra amount with every payment</source>
        <translation>Zusatzbetrag mit jeder Rate</translation>
    </message>
    <message>
        <source>fr&amp;om payment:</source>
        <translation>a&amp;b Rate:</translation>
    </message>
    <message>
        <source>First payment with the extra amount</source>
        <translation>Erste Rate mit dem Zusatzbetrag</translation>
    </message>
    <message>
        <source>Once a yea&amp;r:</source>
        <translation>Einmal jäh&amp;rlich:</translation>
    </message>
    <message>
        <source>Extra amount once a year</source>
        <translation>Zusatzbetrag einmal im Jahr</translation>
    </message>
    <message>
        <source>a&amp;t payment of the year:</source>
        <translation>mit Rate &amp;Nr. im Jahr:</translation>
    </message>
    <message>
        <source>Payment of the year with the yearly extra amount</source>
        <translation>Rate im Jahr mit dem jährlichen Zusatzbetrag</translation>
    </message>
    <message>
        <source>S&amp;horten the term</source>
        <translation>Laufzeit &amp;verkürzen</translation>
    </message>
    <message>
        <source>Lo&amp;wer the payment</source>
        <translation>Ra&amp;te senken</translation>
    </message>
    <message>
        <source>At payment or date</source>
        <translation>Bei Rate oder Datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Lump s&amp;ums:</source>
        <translation>Einmalzahl&amp;ungen:</translation>
    </message>
    <message>
        <source>Lump sums</source>
        <translation>Einmalzahlungen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>A payment number (%1) or a date (%2); an amount such as %3. Paste two columns to add many.</source>
        <translation>Eine Zahlungsnummer (%1) oder ein Datum (%2); ein Betrag wie %3. Zwei Spalten einfügen, um viele hinzuzufügen.</translation>
    </message>
    <message>
        <source>The list holds at most %1 lump sums; pasted lines left out: %2.</source>
        <translation>Die Liste fasst höchstens %1 Einmalzahlungen; ausgelassene eingefügte Zeilen: %2.</translation>
    </message>
</context>
<context>
    <name>plimsa::LoanChangesPanel</name>
    <message>
        <source>Rate chan&amp;ges and fees</source>
        <translation>Zins&amp;änderungen und Gebühren</translation>
    </message>
    <message>
        <source>Ad&amp;just the payment</source>
        <translation>Rate neu bere&amp;chnen</translation>
    </message>
    <message>
        <source>&amp;Keep the payment</source>
        <translation>Rate &amp;wie bisher</translation>
    </message>
    <message>
        <source>Fee at the &amp;beginning:</source>
        <translation>&amp;Gebühr zu Beginn:</translation>
    </message>
    <message>
        <source>Fee at the start</source>
        <translation>Gebühr zu Beginn</translation>
    </message>
    <message>
        <source>Fee w&amp;ith every payment:</source>
        <translation>Gebühr &amp;pro Rate:</translation>
    </message>
    <message>
        <source>Fee with every payment</source>
        <translation>Gebühr mit jeder Rate</translation>
    </message>
    <message>
        <source>From payment or date</source>
        <translation>Ab Rate oder Datum</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Neuer Zinssatz</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Zinsänderungen</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Add a rate change</source>
        <translation>Zinsänderung hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>Remove the selected rate changes</source>
        <translation>Ausgewählte Zinsänderungen entfernen</translation>
    </message>
    <message>
        <source>A payment number from 2 (%1) or a date (%2); a yearly rate such as %3.</source>
        <translation>Eine Ratennummer ab 2 (%1) oder ein Datum (%2); ein Jahreszins wie %3.</translation>
    </message>
    <message>
        <source>Until this is corrected, the table and the chart show the loan without the rate changes and fees.</source>
        <translation>Bis dies berichtigt ist, zeigen Tabelle und Diagramm das Darlehen ohne Zinsänderungen und Gebühren.</translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleChart</name>
    <message>
        <source>Balance without extra payments</source>
        <translation>Restschuld ohne Sondertilgungen</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Gezahlte Zinsen</translation>
    </message>
    <message>
        <source>Principal paid</source>
        <translation>Gezahlte Tilgung</translation>
    </message>
    <message>
        <source>Chart of the balance, the interest and the principal over time</source>
        <translation>Diagramm der Restschuld, der Zinsen und der Tilgung im Zeitverlauf</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Before the first payment</source>
        <translation>Vor der ersten Rate</translation>
    </message>
    <message>
        <source>After payment %1 (year %2)</source>
        <translation>Nach Rate %1 (Jahr %2)</translation>
    </message>
    <message>
        <source>%1
Balance: %2
Interest paid: %3
Principal paid: %4</source>
        <translation>%1
Restschuld: %2
Gezahlte Zinsen: %3
Gezahlte Tilgung: %4</translation>
    </message>
    <message>
        <source>
Balance without extra payments: %1</source>
        <translation>
Restschuld ohne Sondertilgungen: %1</translation>
    </message>
    <message>
        <source>%1 from payment %2</source>
        <translation>%1 ab Rate %2</translation>
    </message>
    <message>
        <source>Dotted vertical lines mark the rate changes: %1.</source>
        <translation>Gepunktete senkrechte Linien markieren die Zinsänderungen: %1.</translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleOpener</name>
    <message>
        <source>Payment schedule...</source>
        <translation>Tilgungsplan...</translation>
    </message>
</context>
<context>
    <name>plimsa::SchedulePrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleWindow</name>
    <message numerus="yes">
        <source>weekly</source>
        <translation>
            <numerusform>wöchentliche</numerusform>
            <numerusform>wöchentliche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fortnightly</source>
        <translation>
            <numerusform>14-tägliche</numerusform>
            <numerusform>14-tägliche</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>monthly</source>
        <translation>
            <numerusform>monatliche</numerusform>
            <numerusform>monatliche</numerusform>
        </translation>
    </message>
    <message>
        <source>Payment schedule — %1</source>
        <translation>Tilgungsplan — %1</translation>
    </message>
    <message>
        <source>&amp;Every payment</source>
        <translation>&amp;Alle Raten</translation>
    </message>
    <message>
        <source>&amp;Yearly summary</source>
        <translation>&amp;Jahresübersicht</translation>
    </message>
    <message>
        <source>&amp;First payment date:</source>
        <translation>Datu&amp;m der ersten Rate:</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation>Datum der ersten Rate</translation>
    </message>
    <message>
        <source>Payment schedule table</source>
        <translation>Tabelle des Tilgungsplans</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Als CSV &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>, the last %1</source>
        <translation>, die letzte %1</translation>
    </message>
    <message>
        <source>; total paid %1, interest %2</source>
        <translation>; insgesamt gezahlt %1, Zinsen %2</translation>
    </message>
    <message>
        <source>payment-schedule.csv</source>
        <translation>tilgungsplan.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Seite %1 von %2 wird gedruckt</translation>
    </message>
    <message numerus="yes">
        <source>%1 at %2% a year: %3 %4 payment(s), falling from %5 to %6</source>
        <translation>
            <numerusform>%1 zu %2 % pro Jahr: %3 %4 Rate, sinkend von %5 auf %6</numerusform>
            <numerusform>%1 zu %2 % pro Jahr: %3 %4 Raten, sinkend von %5 auf %6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 at %2% a year: %3 %4 payment(s) of %5</source>
        <translation>
            <numerusform>%1 zu %2 % pro Jahr: %3 %4 Rate zu %5</numerusform>
            <numerusform>%1 zu %2 % pro Jahr: %3 %4 Raten zu je %5</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>plimsa::TAboutForm</name>
    <message>
        <source>1. Select the item you want to calculate by<byte value="xd"/>clicking on the appropriate radio button.<byte value="xd"/><byte value="xd"/>2. Enter the other three values.<byte value="xd"/><byte value="xd"/>3. Click on the &quot;Calculate&quot; button.<byte value="xd"/><byte value="xd"/>Note: Every effort has been made to make<byte value="xd"/>calculations as accurate as possible, but<byte value="xd"/>this freeware program comes with no<byte value="xd"/>guarantee as to the accuracy of its results.</source>
        <translation>1. Wählen Sie durch Klick auf das passende<byte value="xd"/>Optionsfeld aus, was berechnet werden soll.<byte value="xd"/><byte value="xd"/>2. Geben Sie die anderen drei Werte ein.<byte value="xd"/><byte value="xd"/>3. Klicken Sie auf „Berechnen“.<byte value="xd"/><byte value="xd"/>Hinweis: Es wurde alles getan, damit die<byte value="xd"/>Berechnungen so genau wie möglich sind, doch<byte value="xd"/>für die Ergebnisse dieses Freeware-Programms<byte value="xd"/>wird keine Gewähr übernommen.</translation>
    </message>
</context>
<context>
    <name>plimsa::TForm1</name>
    <message>
        <source>loan amount</source>
        <translation>Kreditbetrag</translation>
    </message>
    <message>
        <source>interest rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>number of years</source>
        <translation>Laufzeit</translation>
    </message>
</context>
<context>
    <name>plimsa::TUpDown</name>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>Steps the %1 up or down</source>
        <translation>%1: schrittweise erhöhen oder verringern</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>%1 erhöhen</translation>
    </message>
    <message>
        <source>Makes the %1 one step bigger</source>
        <translation>%1: um einen Schritt erhöhen</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>%1 verringern</translation>
    </message>
    <message>
        <source>Makes the %1 one step smaller</source>
        <translation>%1: um einen Schritt verringern</translation>
    </message>
</context>
</TS>
