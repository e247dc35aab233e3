<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Plimsa</name>
    <message>
        <source>Loan amount must be greater than zero.</source>
        <translation>Het leenbedrag moet groter zijn dan nul.</translation>
    </message>
    <message>
        <source>Interest rate must be greater than zero and less than 100%</source>
        <translation>Het rentepercentage moet groter zijn dan nul en kleiner dan 100%</translation>
    </message>
    <message>
        <source>Payment must be greater than zero.</source>
        <translation>De betaling moet groter zijn dan nul.</translation>
    </message>
    <message>
        <source>Number of years must be a whole number greater than zero.</source>
        <translation>Het aantal jaren moet een geheel getal groter dan nul zijn.</translation>
    </message>
    <message>
        <source>Cannot calculate with these values. Try different numbers.</source>
        <translation>Met deze waarden kan niet worden gerekend. Probeer andere getallen.</translation>
    </message>
    <message>
        <source>Either the payment value, or the number<byte value="xd"/>of years is too low.</source>
        <translation>Het bedrag van de betaling of het aantal<byte value="xd"/>jaren is te laag.</translation>
    </message>
    <message>
        <source>Calculate a loan first: the payment schedule needs its amount, interest rate, payment and number of years.</source>
        <translation>Bereken eerst een lening: het aflossingsschema heeft het leenbedrag, het rentepercentage, de betaling en het aantal jaren nodig.</translation>
    </message>
    <message>
        <source>The payment does not cover the interest of the first period, so the loan would never be repaid.</source>
        <translation>De betaling dekt de rente van de eerste periode niet, dus de lening zou nooit worden afgelost.</translation>
    </message>
    <message>
        <source>The payment and the interest of the first period are less than a cent apart, and a schedule pays whole cents: rounded to the cent, the payment does not cover that interest, so the loan would never be repaid. A higher payment or a shorter loan makes a schedule.</source>
        <translation>De betaling en de rente van de eerste periode verschillen minder dan een cent, en een schema betaalt hele centen: afgerond op de cent dekt de betaling die rente niet, dus de lening zou nooit worden afgelost. Met een hogere betaling of een kortere lening ontstaat wel een schema.</translation>
    </message>
    <message>
        <source>The payment schedule would have more than 100,000 payments.</source>
        <translation>Het aflossingsschema zou meer dan 100.000 betalingen hebben.</translation>
    </message>
    <message>
        <source>The loan amount and the payment must be less than 1,000,000,000,000 for a payment schedule.</source>
        <translation>Voor een aflossingsschema moeten het leenbedrag en de betaling kleiner zijn dan 1.000.000.000.000.</translation>
    </message>
    <message>
        <source>The loan amount must be at least 0.01.</source>
        <translation>Het leenbedrag moet minstens 0,01 zijn.</translation>
    </message>
    <message>
        <source>The first payment date must be a real date of the years 1 to 9999.</source>
        <translation>De eerste betaaldatum moet een bestaande datum in de jaren 1 tot en met 9999 zijn.</translation>
    </message>
    <message>
        <source>Extra payments cannot be negative.</source>
        <translation>Extra betalingen kunnen niet negatief zijn.</translation>
    </message>
    <message>
        <source>Extra payments must be less than 1,000,000,000,000.</source>
        <translation>Extra betalingen moeten kleiner zijn dan 1.000.000.000.000.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no payment number: extra payments are made at payments 1 to 100,000.</source>
        <translation>&apos;%1&apos; is geen betalingsnummer: extra betalingen worden gedaan bij betaling 1 tot en met 100.000.</translation>
    </message>
    <message>
        <source>The yearly extra is made with one payment of each year: its number in the year must be a whole number from 1 to %1.</source>
        <translation>De jaarlijkse extra betaling wordt bij één betaling van elk jaar gedaan: het nummer daarvan in het jaar moet een geheel getal van 1 tot en met %1 zijn.</translation>
    </message>
    <message>
        <source>A lump sum needs the number or the date of the payment it is made with.</source>
        <translation>Een eenmalige betaling heeft het nummer of de datum nodig van de betaling waarbij ze wordt gedaan.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a payment number from 1 to 100,000 nor a real date.</source>
        <translation>&apos;%1&apos; is geen betalingsnummer van 1 tot en met 100.000 en ook geen bestaande datum.</translation>
    </message>
    <message>
        <source>There can be at most 1,000 lump sums.</source>
        <translation>Er kunnen hoogstens 1.000 eenmalige betalingen zijn.</translation>
    </message>
    <message>
        <source>; the payment falls to %1</source>
        <translation>; de betaling daalt naar %1</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>niet</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Bedrag (%1)</translation>
    </message>
    <message>
        <source>There is no payment schedule to show.</source>
        <translation>Er is geen aflossingsschema om te tonen.</translation>
    </message>
    <message>
        <source>Plimsa</source>
        <translation>Plimsa</translation>
    </message>
    <message>
        <source>Save the payment schedule</source>
        <translation>Aflossingsschema opslaan</translation>
    </message>
    <message>
        <source>Print the payment schedule</source>
        <translation>Aflossingsschema afdrukken</translation>
    </message>
    <message>
        <source>(the calculator&apos;s %1 counts every payment alike, the last too)</source>
        <translation>(de %1 van de calculator rekent elke betaling even hoog, ook de laatste)</translation>
    </message>
    <message>
        <source>The calculator&apos;s entries have changed since: this is the schedule of the loan last calculated. Press Calculate to update it.</source>
        <translation>De invoer van de calculator is sindsdien gewijzigd: dit is het schema van de laatst berekende lening. Klik op Berekenen om het bij te werken.</translation>
    </message>
    <message>
        <source>The payment schedule could not be saved as %1.</source>
        <translation>Het aflossingsschema kon niet worden opgeslagen als %1.</translation>
    </message>
    <message>
        <source>no display is available; run it on a desktop, or without one as &apos;xvfb-run plimsa&apos; (Debian package xvfb).</source>
        <translation>er is geen beeldscherm beschikbaar; start het op een bureaublad, of zonder als &apos;xvfb-run plimsa&apos; (Debian-pakket xvfb).</translation>
    </message>
    <message>
        <source>The extra payment with every payment from payment %1 on is never made: the loan is repaid before then.</source>
        <translation>De extra betaling bij elke betaling vanaf betaling %1 wordt nooit gedaan: de lening is dan al afgelost.</translation>
    </message>
    <message>
        <source>The yearly extra payment with payment %1 of each year is never made: the loan is repaid before then.</source>
        <translation>De jaarlijkse extra betaling bij betaling %1 van elk jaar wordt nooit gedaan: de lening is dan al afgelost.</translation>
    </message>
    <message>
        <source>The lump sum at payment %1 is never paid: the loan is repaid before then.</source>
        <translation>De eenmalige betaling bij betaling %1 wordt nooit betaald: de lening is dan al afgelost.</translation>
    </message>
    <message>
        <source>The lump sum on %1 is never paid: the loan is repaid before then.</source>
        <translation>De eenmalige betaling op %1 wordt nooit betaald: de lening is dan al afgelost.</translation>
    </message>
    <message>
        <source>The lump sum on %1 is never paid: the schedule has no payment dates.</source>
        <translation>De eenmalige betaling op %1 wordt nooit betaald: het schema heeft geen betaaldatums.</translation>
    </message>
    <message>
        <source>Weekly Payment</source>
        <translation>Betaling per week</translation>
    </message>
    <message>
        <source>Fortnightly Payment</source>
        <translation>Betaling per 2 weken</translation>
    </message>
    <message>
        <source>Monthly Payment</source>
        <translation>Betaling per maand</translation>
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
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Betalingen</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datums</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Betaling</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Betaald</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Rente</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Aflossing</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation>Leenbedrag</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Rentepercentage</translation>
    </message>
    <message>
        <source>Number of Years</source>
        <translation>Aantal jaren</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Totaal betaald</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Betaalde rente</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown value &apos;%1&apos; for %2</source>
        <translation>onbekende waarde &apos;%1&apos; voor %2</translation>
    </message>
    <message>
        <source>missing value for %1</source>
        <translation>ontbrekende waarde voor %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 neemt geen waarde aan</translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --start is no date of the form YYYY-MM-DD</source>
        <translation>&apos;%1&apos; voor --start is geen datum in de vorm YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--csv and --json cannot be combined</source>
        <translation>--csv en --json kunnen niet samen worden gebruikt</translation>
    </message>
    <message>
        <source>--batch writes JSON; --csv cannot be combined with it</source>
        <translation>--batch schrijft JSON; --csv kan daar niet mee samen worden gebruikt</translation>
    </message>
    <message>
        <source>--start needs --schedule or --csv</source>
        <translation>--start vereist --schedule of --csv</translation>
    </message>
    <message>
        <source>&apos;start&apos; needs &apos;schedule&apos;</source>
        <translation>&apos;start&apos; vereist &apos;schedule&apos;</translation>
    </message>
    <message>
        <source>%1 needs --schedule or --csv</source>
        <translation>%1 vereist --schedule of --csv</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs &apos;schedule&apos;</source>
        <translation>&apos;%1&apos; vereist &apos;schedule&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --lump is neither N=AMOUNT nor YYYY-MM-DD=AMOUNT</source>
        <translation>&apos;%1&apos; voor --lump is geen N=AMOUNT en ook geen YYYY-MM-DD=AMOUNT</translation>
    </message>
    <message>
        <source>a lump sum at a date needs the first payment&apos;s date (--start)</source>
        <translation>een eenmalige betaling op een datum vereist de datum van de eerste betaling (--start)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>geen JSON-object</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>onbekende sleutel &apos;%1&apos;</translation>
    </message>
    <message>
        <source>bad value for &apos;%1&apos;</source>
        <translation>ongeldige waarde voor &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is geen geldige drijvendekommawaarde</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Paying %1 extra in all saves %2 interest</source>
        <translation>In totaal %1 extra betalen bespaart %2 rente</translation>
    </message>
    <message>
        <source>Paying %1 extra in all saves %2 interest; the loan ends %3 sooner</source>
        <translation>In totaal %1 extra betalen bespaart %2 rente; de lening loopt %3 eerder af</translation>
    </message>
    <message>
        <source>Paying %1 extra in all saves %2 interest; the loan ends %3 sooner, on %4</source>
        <translation>In totaal %1 extra betalen bespaart %2 rente; de lening loopt %3 eerder af, op %4</translation>
    </message>
    <message>
        <source>; the payment stays the same: an extra with every payment never lowers it, only a yearly extra or a lump sum does</source>
        <translation>; de betaling blijft gelijk: een extra betaling bij elke betaling verlaagt haar nooit, alleen een jaarlijkse extra betaling of een eenmalige betaling doet dat</translation>
    </message>
    <message>
        <source>; the payment stays the same: no yearly extra or lump sum is paid before the loan&apos;s last payment</source>
        <translation>; de betaling blijft gelijk: geen jaarlijkse extra betaling of eenmalige betaling wordt vóór de laatste betaling van de lening gedaan</translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 jaar</numerusform>
            <numerusform>%1 jaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 maand</numerusform>
            <numerusform>%1 maanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 week</numerusform>
            <numerusform>%1 weken</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an amount, such as %2.</source>
        <translation>&apos;%1&apos; is geen bedrag, zoals %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than two decimals.</source>
        <translation>&apos;%1&apos; heeft meer dan twee decimalen.</translation>
    </message>
    <message>
        <source>With every payment</source>
        <translation>Bij elke betaling</translation>
    </message>
    <message>
        <source>From payment</source>
        <translation>Vanaf betaling</translation>
    </message>
    <message>
        <source>Once a year</source>
        <translation>Eenmaal per jaar</translation>
    </message>
    <message>
        <source>At payment of the year</source>
        <translation>Bij betaling nr. in het jaar</translation>
    </message>
    <message>
        <source>Lump sum %1, payment or date</source>
        <translation>Eenmalige betaling %1, betaling of datum</translation>
    </message>
    <message>
        <source>Lump sum %1, amount</source>
        <translation>Eenmalige betaling %1, bedrag</translation>
    </message>
    <message>
        <source>%1 extra with every payment</source>
        <translation>%1 extra bij elke betaling</translation>
    </message>
    <message>
        <source>%1 extra with every payment from payment %2 on</source>
        <translation>%1 extra bij elke betaling vanaf betaling %2</translation>
    </message>
    <message>
        <source>%1 extra once a year, with payment %2 of each year</source>
        <translation>%1 extra eenmaal per jaar, bij betaling %2 van elk jaar</translation>
    </message>
    <message>
        <source>%1 extra once a year, with the last payment of each year</source>
        <translation>%1 extra eenmaal per jaar, bij de laatste betaling van elk jaar</translation>
    </message>
    <message>
        <source>Lump sum of %1 with payment %2</source>
        <translation>Eenmalige betaling van %1 bij betaling %2</translation>
    </message>
    <message>
        <source>Lump sum of %1 with the first payment on or after %2</source>
        <translation>Eenmalige betaling van %1 bij de eerste betaling op of na %2</translation>
    </message>
    <message>
        <source>The extra payments shorten the term: the payment stays and the loan ends sooner.</source>
        <translation>De extra betalingen verkorten de looptijd: de betaling blijft gelijk en de lening loopt eerder af.</translation>
    </message>
    <message>
        <source>The extra payments lower the payment: it falls after each yearly extra payment and lump sum, and the loan ends no later than without them.</source>
        <translation>De extra betalingen verlagen de betaling: die daalt na elke jaarlijkse extra betaling en elke eenmalige betaling, en de lening loopt niet later af dan zonder.</translation>
    </message>
    <message>
        <source>Until this is corrected, the table and the chart show the loan without the extra payments.</source>
        <translation>Tot dit is verbeterd, tonen de tabel en de grafiek de lening zonder de extra betalingen.</translation>
    </message>
    <message>
        <source>The payment schedule could not be printed to %1.</source>
        <translation>Het aflossingsschema kon niet worden afgedrukt naar %1.</translation>
    </message>
    <message>
        <source>The payment schedule could not be printed on %1.</source>
        <translation>Het aflossingsschema kon niet worden afgedrukt op printer %1.</translation>
    </message>
    <message>
        <source>The print was cancelled, and its file %1 could not be removed: it holds only the pages printed before.</source>
        <translation>Het afdrukken is geannuleerd en het bestand %1 kon niet worden verwijderd: het bevat alleen de eerder afgedrukte pagina&apos;s.</translation>
    </message>
    <message>
        <source>The print was cancelled; the pages already sent to %1 may still print.</source>
        <translation>Het afdrukken is geannuleerd; de pagina&apos;s die al naar %1 zijn gestuurd, kunnen nog worden afgedrukt.</translation>
    </message>
    <message>
        <source>Try &apos;plimsa-calc --help&apos; for more information.</source>
        <translation>Probeer &apos;plimsa-calc --help&apos; voor meer informatie.</translation>
    </message>
    <message>
        <source>The lump sum on %1 comes before the first payment: it is paid with payment 1.</source>
        <translation>De eenmalige betaling op %1 valt vóór de eerste betaling: die wordt met betaling 1 betaald.</translation>
    </message>
    <message numerus="yes">
        <source>Balance falls from %2 to %3 over %1 payment(s); interest paid %4 in all.</source>
        <translation>
            <numerusform>De restschuld daalt van %2 naar %3 in %1 betaling; in totaal %4 rente betaald.</numerusform>
            <numerusform>De restschuld daalt van %2 naar %3 in %1 betalingen; in totaal %4 rente betaald.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Without the extra payments the loan would take %1 payment(s).</source>
        <translation>
            <numerusform>Zonder de extra betalingen zou de lening %1 betaling duren.</numerusform>
            <numerusform>Zonder de extra betalingen zou de lening %1 betalingen duren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Two rate changes fall at payment %1.</source>
        <translation>Twee rentewijzigingen vallen op betaling %1.</translation>
    </message>
    <message>
        <source>From payment %1 on, the interest at %2 is not below the payment: the loan is never repaid.</source>
        <translation>Vanaf betaling %1 is de rente bij %2 niet lager dan de betaling: de lening wordt nooit afgelost.</translation>
    </message>
    <message>
        <source>The rate change at payment %1 takes no effect: the loan is repaid before then.</source>
        <translation>De rentewijziging bij betaling %1 heeft geen effect: de lening is dan al afgelost.</translation>
    </message>
    <message>
        <source>The rate change on %1 takes no effect: the loan is repaid before then.</source>
        <translation>De rentewijziging op %1 heeft geen effect: de lening is dan al afgelost.</translation>
    </message>
    <message>
        <source>The rate change on %1 takes no effect: the schedule has no payment dates.</source>
        <translation>De rentewijziging op %1 heeft geen effect: het schema heeft geen betaaldatums.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no payment for a rate change: payment 1 has the loan&apos;s own rate, and a change applies from payment 2 to 100,000.</source>
        <translation>&apos;%1&apos; is geen betaling voor een rentewijziging: betaling 1 heeft de eigen rente van de lening, en een wijziging geldt vanaf betaling 2 tot en met 100.000.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a payment number from 2 to 100,000 nor a real date.</source>
        <translation>&apos;%1&apos; is geen betalingsnummer van 2 tot en met 100.000 en ook geen bestaande datum.</translation>
    </message>
    <message>
        <source>A rate change needs the number or the date of the payment it applies from.</source>
        <translation>Een rentewijziging heeft het nummer of de datum nodig van de betaling waarvanaf ze geldt.</translation>
    </message>
    <message>
        <source>A rate change needs its new yearly rate.</source>
        <translation>Een rentewijziging heeft haar nieuwe jaarrente nodig.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a yearly rate in percent, such as %2.</source>
        <translation>&apos;%1&apos; is geen jaarrente in procenten, zoals %2.</translation>
    </message>
    <message>
        <source>There can be at most 100 rate changes.</source>
        <translation>Er kunnen hoogstens 100 rentewijzigingen zijn.</translation>
    </message>
    <message>
        <source>Fees cannot be negative.</source>
        <translation>Kosten kunnen niet negatief zijn.</translation>
    </message>
    <message>
        <source>Fees must be less than 1,000,000,000,000.</source>
        <translation>Kosten moeten kleiner zijn dan 1.000.000.000.000.</translation>
    </message>
    <message>
        <source>Rate change %1, from payment</source>
        <translation>Rentewijziging %1, vanaf betaling</translation>
    </message>
    <message>
        <source>Rate change %1, rate</source>
        <translation>Rentewijziging %1, rente</translation>
    </message>
    <message>
        <source>Fee at the start</source>
        <translation>Kosten bij de start</translation>
    </message>
    <message>
        <source>Fee with every payment</source>
        <translation>Kosten bij elke betaling</translation>
    </message>
    <message>
        <source>From payment %1: %2, payment %3.</source>
        <translation>Vanaf betaling %1: %2, betaling %3.</translation>
    </message>
    <message>
        <source>From payment %1, %2: %3, payment %4.</source>
        <translation>Vanaf betaling %1, %2: %3, betaling %4.</translation>
    </message>
    <message>
        <source>From payment %1: %2, the payment stays.</source>
        <translation>Vanaf betaling %1: %2, de betaling blijft gelijk.</translation>
    </message>
    <message>
        <source>From payment %1, %2: %3, the payment stays.</source>
        <translation>Vanaf betaling %1, %2: %3, de betaling blijft gelijk.</translation>
    </message>
    <message>
        <source>APR %1; total cost with the fees %2.</source>
        <translation>JKP %1; totale kosten inclusief vergoedingen %2.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rente</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>JKP</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Totale kosten</translation>
    </message>
    <message>
        <source>none: the fee at the start is not below the loan amount</source>
        <translation>geen: de kosten bij de start zijn niet lager dan het leenbedrag</translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --rate-change is neither N=RATE nor YYYY-MM-DD=RATE</source>
        <translation>&apos;%1&apos; voor --rate-change is geen N=RATE en ook geen YYYY-MM-DD=RATE</translation>
    </message>
    <message>
        <source>a rate change at a date needs the first payment&apos;s date (--start)</source>
        <translation>een rentewijziging op een datum vereist de datum van de eerste betaling (--start)</translation>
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
        <translation>Gebruik: plimsa-calc [--period weekly|fortnightly|monthly] [--solve amount|rate|payment|years]
                     [--amount TEXT] [--rate TEXT] [--payment TEXT] [--years TEXT]
                     [--schedule[=yearly]] [--start YYYY-MM-DD] [--json | --csv]
                     [--extra AMOUNT [--extra-from N]] [--yearly-extra AMOUNT [--yearly-at P]]
                     [--lump N=AMOUNT | --lump YYYY-MM-DD=AMOUNT ...] [--lower-payment]
                     [--rate-change N=RATE | --rate-change YYYY-MM-DD=RATE ...]
                     [--keep-payment] [--fee AMOUNT] [--payment-fee AMOUNT]
         plimsa-calc --batch [OPTIONS] &lt; lines.jsonl

Voert de opdracht Berekenen van de leningcalculator uit met de gegeven invoer en
toont de zes velden, daarna de melding of de fout. De invoer begint zoals in het
venster: jaren &quot;30&quot;, maandelijkse betalingen, geen keuze wat te berekenen (het
aantal jaren wordt dan berekend en gewist). Getallen volgen de landinstelling.

  --period    betaalfrequentie (standaard monthly; biweekly = fortnightly)
  --solve     de grootheid die berekend wordt
  --amount, --rate, --payment, --years
              de veldteksten zoals getypt in het venster (lege tekst telt niet)
  --schedule  toon ook het aflossingsschema: elke betaling of een jaaroverzicht
  --start     de datum van de eerste betaling, voor de datums in het schema
  --json      toon een JSON-object met de zes velden, hun &quot;values&quot; als getallen,
              &quot;message&quot; en &quot;error&quot;, en het &quot;schedule&quot; als daarom gevraagd is
  --csv       toon alleen het schema, als CSV (houdt --schedule in)
  --extra     een extra bedrag bij elke betaling, vanaf betaling --extra-from
              (standaard 1)
  --yearly-extra
              een extra bedrag per jaar, bij betaling --yearly-at van elk jaar
              (1 tot het aantal betalingen per jaar; standaard de laatste)
  --lump      een eenmalige betaling bij een betalingsnummer of bij de eerste
              betaling op of na een datum (vereist --start); mag herhaald worden
  --lower-payment
              de extra&apos;s verlagen de betaling, niet de looptijd
              (extra&apos;s vereisen --schedule of --csv; getallen worden strikt
              in de notatie van de locale gelezen: 1.234,56, nooit 1e3)
  --rate-change
              een nieuwe jaarrente vanaf een betalingsnummer (2 of later), of
              vanaf de eerste betaling op of na een datum (vereist --start);
              herhaalbaar
  --keep-payment
              de betaling blijft bij een rentewijziging en de lening loopt tot
              ze is afgelost, in plaats van een nieuwe betaling die haar op tijd
              beëindigt (beide vereisen --schedule of --csv)
  --fee       kosten betaald bij de start van de lening
  --payment-fee
              kosten betaald bij elke betaling (met een van beide worden ook het
              jaarlijkse kostenpercentage en de totale kosten getoond)
  --batch     lees per regel een JSON-object met opties van de standaardinvoer
              en toon voor elk een JSON-regel; de opdrachtregel is de standaard
  --version   toon de versie
  --help      toon deze tekst

Meldingen en fouten gaan naar standaardfout, behalve met --json en --batch.
Afsluitstatus: 0 berekend, 1 een melding, 2 een fout, 64 een gebruiksfout.
</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation>Over dit programma</translation>
    </message>
    <message>
        <source>Software page:</source>
        <translation>Softwarepagina:</translation>
    </message>
    <message>
        <source>Where you will find all my software</source>
        <translation>Waar u al mijn software vindt</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>To contact me</source>
        <translation>Om contact met mij op te nemen</translation>
    </message>
    <message>
        <source>- Loan Calculator -</source>
        <translation>- Leningcalculator -</translation>
    </message>
    <message>
        <source>Freeware by Kestrin Software</source>
        <translation>Freeware van Kestrin Software</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Kestrin Software</source>
        <translation>Copyright (C) 2026 Kestrin Software</translation>
    </message>
    <message>
        <source>Philosophy page:</source>
        <translation>Filosofiepagina:</translation>
    </message>
    <message>
        <source>Where you will find my ideas</source>
        <translation>Waar u mijn ideeën vindt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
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
        <translation>Betaling per</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Fortnightly</source>
        <translation>2 weken</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Solve for:</source>
        <translation>Te berekenen:</translation>
    </message>
    <message>
        <source>Loan &amp;Amount</source>
        <translation>&amp;Leenbedrag</translation>
    </message>
    <message>
        <source>Interest &amp;Rate</source>
        <translation>&amp;Rentepercentage</translation>
    </message>
    <message>
        <source>Monthly &amp;Payment</source>
        <translation>Betaling &amp;per maand</translation>
    </message>
    <message>
        <source>Number of &amp;Years</source>
        <translation>Aantal &amp;jaren</translation>
    </message>
    <message>
        <source>eg. 10 = 10%</source>
        <translation>bijv. 10 = 10%</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Totaal betaald</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Betaalde rente</translation>
    </message>
    <message>
        <source>Quit this program</source>
        <translation>Dit programma afsluiten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Clear all entries</source>
        <translation>Alle invoer wissen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Over dit programma</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Calculate the selected item</source>
        <translation>De gekozen waarde berekenen</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berekenen</translation>
    </message>
</context>
<context>
    <name>plimsa::CommandLine</name>
    <message>
        <source>Plimsa, a loan calculator: pick how often payments are made and what to solve for, type the other three values and press Calculate.</source>
        <translation>Plimsa, een leningcalculator: kies hoe vaak er wordt betaald en wat u wilt berekenen, typ de andere drie waarden en klik op Berekenen.</translation>
    </message>
</context>
<context>
    <name>plimsa::ExtraPaymentsPanel</name>
    <message>
        <source>E&amp;xtra payments</source>
        <translation>E&amp;xtra betalingen</translation>
    </message>
    <message>
        <source>last</source>
        <translation>laatste</translation>
    </message>
    <message>
        <source>With every payme&amp;nt:</source>
        <translation>Bij elke betali&amp;ng:</translation>
    </message>
    <message>
        <source>Extra amount with every payment</source>
        <translation>Extra bedrag bij elke betaling</translation>
    </message>
    <message>
        <source>fr&amp;om payment:</source>
        <translation>vana&amp;f betaling:</translation>
    </message>
    <message>
        <source>First payment with the extra amount</source>
        <translation>Eerste betaling met het extra bedrag</translation>
    </message>
    <message>
        <source>Once a yea&amp;r:</source>
        <translation>Eenmaal per jaa&amp;r:</translation>
    </message>
    <message>
        <source>Extra amount once a year</source>
        <translation>Extra bedrag eenmaal per jaar</translation>
    </message>
    <message>
        <source>a&amp;t payment of the year:</source>
        <translation>&amp;bij betaling nr. in het jaar:</translation>
    </message>
    <message>
        <source>Payment of the year with the yearly extra amount</source>
        <translation>Betaling in het jaar met het jaarlijkse extra bedrag</translation>
    </message>
    <message>
        <source>S&amp;horten the term</source>
        <translation>&amp;Looptijd verkorten</translation>
    </message>
    <message>
        <source>Lo&amp;wer the payment</source>
        <translation>Betaling &amp;verlagen</translation>
    </message>
    <message>
        <source>At payment or date</source>
        <translation>Bij betaling of datum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Lump s&amp;ums:</source>
        <translation>Een&amp;malige betalingen:</translation>
    </message>
    <message>
        <source>Lump sums</source>
        <translation>Eenmalige betalingen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Ver&amp;wijderen</translation>
    </message>
    <message>
        <source>A payment number (%1) or a date (%2); an amount such as %3. Paste two columns to add many.</source>
        <translation>Een betalingsnummer (%1) of een datum (%2); een bedrag zoals %3. Plak twee kolommen om er veel toe te voegen.</translation>
    </message>
    <message>
        <source>The list holds at most %1 lump sums; pasted lines left out: %2.</source>
        <translation>De lijst bevat ten hoogste %1 eenmalige betalingen; weggelaten geplakte regels: %2.</translation>
    </message>
</context>
<context>
    <name>plimsa::LoanChangesPanel</name>
    <message>
        <source>Rate chan&amp;ges and fees</source>
        <translation>Rentewij&amp;zigingen en kosten</translation>
    </message>
    <message>
        <source>Ad&amp;just the payment</source>
        <translation>Betaling aan&amp;passen</translation>
    </message>
    <message>
        <source>&amp;Keep the payment</source>
        <translation>Betaling be&amp;houden</translation>
    </message>
    <message>
        <source>Fee at the &amp;beginning:</source>
        <translation>Kosten b&amp;ij de start:</translation>
    </message>
    <message>
        <source>Fee at the start</source>
        <translation>Kosten bij de start</translation>
    </message>
    <message>
        <source>Fee w&amp;ith every payment:</source>
        <translation>Kosten bij elke betalin&amp;g:</translation>
    </message>
    <message>
        <source>Fee with every payment</source>
        <translation>Kosten bij elke betaling</translation>
    </message>
    <message>
        <source>From payment or date</source>
        <translation>Vanaf betaling of datum</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Nieuwe rente</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Rentewijzigingen</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Nie&amp;uw</translation>
    </message>
    <message>
        <source>Add a rate change</source>
        <translation>Een rentewijziging toevoegen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>S&amp;chrappen</translation>
    </message>
    <message>
        <source>Remove the selected rate changes</source>
        <translation>De geselecteerde rentewijzigingen schrappen</translation>
    </message>
    <message>
        <source>A payment number from 2 (%1) or a date (%2); a yearly rate such as %3.</source>
        <translation>Een betalingsnummer vanaf 2 (%1) of een datum (%2); een jaarrente zoals %3.</translation>
    </message>
    <message>
        <source>Until this is corrected, the table and the chart show the loan without the rate changes and fees.</source>
        <translation>Tot dit is verbeterd, tonen de tabel en de grafiek de lening zonder de rentewijzigingen en kosten.</translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleChart</name>
    <message>
        <source>Balance without extra payments</source>
        <translation>Restschuld zonder extra betalingen</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Betaalde rente</translation>
    </message>
    <message>
        <source>Principal paid</source>
        <translation>Afgelost</translation>
    </message>
    <message>
        <source>Chart of the balance, the interest and the principal over time</source>
        <translation>Grafiek van de restschuld, de rente en de aflossing in de loop van de tijd</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jaren</translation>
    </message>
    <message>
        <source>Before the first payment</source>
        <translation>Vóór de eerste betaling</translation>
    </message>
    <message>
        <source>After payment %1 (year %2)</source>
        <translation>Na betaling %1 (jaar %2)</translation>
    </message>
    <message>
        <source>%1
Balance: %2
Interest paid: %3
Principal paid: %4</source>
        <translation>%1
Restschuld: %2
Betaalde rente: %3
Afgelost: %4</translation>
    </message>
    <message>
        <source>
Balance without extra payments: %1</source>
        <translation>
Restschuld zonder extra betalingen: %1</translation>
    </message>
    <message>
        <source>%1 from payment %2</source>
        <translation>%1 vanaf betaling %2</translation>
    </message>
    <message>
        <source>Dotted vertical lines mark the rate changes: %1.</source>
        <translation>Gestippelde verticale lijnen markeren de rentewijzigingen: %1.</translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleOpener</name>
    <message>
        <source>Payment schedule...</source>
        <translation>Aflossingsschema...</translation>
    </message>
</context>
<context>
    <name>plimsa::SchedulePrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation>Aflossingsschema</translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleWindow</name>
    <message numerus="yes">
        <source>weekly</source>
        <translation>
            <numerusform>wekelijkse</numerusform>
            <numerusform>wekelijkse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fortnightly</source>
        <translation>
            <numerusform>tweewekelijkse</numerusform>
            <numerusform>tweewekelijkse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>monthly</source>
        <translation>
            <numerusform>maandelijkse</numerusform>
            <numerusform>maandelijkse</numerusform>
        </translation>
    </message>
    <message>
        <source>Payment schedule — %1</source>
        <translation>Aflossingsschema — %1</translation>
    </message>
    <message>
        <source>&amp;Every payment</source>
        <translation>&amp;Elke betaling</translation>
    </message>
    <message>
        <source>&amp;Yearly summary</source>
        <translation>&amp;Jaaroverzicht</translation>
    </message>
    <message>
        <source>&amp;First payment date:</source>
        <translation>Eerste betaal&amp;datum:</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Geen datum</translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation>Eerste betaaldatum</translation>
    </message>
    <message>
        <source>Payment schedule table</source>
        <translation>Tabel van het aflossingsschema</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Opslaan als CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Afdrukken...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>, the last %1</source>
        <translation>, de laatste %1</translation>
    </message>
    <message>
        <source>; total paid %1, interest %2</source>
        <translation>; totaal betaald %1, rente %2</translation>
    </message>
    <message>
        <source>payment-schedule.csv</source>
        <translation>aflossingsschema.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-bestanden (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Pagina %1 van %2 wordt afgedrukt</translation>
    </message>
    <message numerus="yes">
        <source>%1 at %2% a year: %3 %4 payment(s), falling from %5 to %6</source>
        <translation>
            <numerusform>%1 tegen %2% per jaar: %3 %4 betaling, dalend van %5 naar %6</numerusform>
            <numerusform>%1 tegen %2% per jaar: %3 %4 betalingen, dalend van %5 naar %6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 at %2% a year: %3 %4 payment(s) of %5</source>
        <translation>
            <numerusform>%1 tegen %2% per jaar: %3 %4 betaling van %5</numerusform>
            <numerusform>%1 tegen %2% per jaar: %3 %4 betalingen van %5</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>plimsa::TAboutForm</name>
    <message>
        <source>1. Select the item you want to calculate by<byte value="xd"/>clicking on the appropriate radio button.<byte value="xd"/><byte value="xd"/>2. Enter the other three values.<byte value="xd"/><byte value="xd"/>3. Click on the &quot;Calculate&quot; button.<byte value="xd"/><byte value="xd"/>Note: Every effort has been made to make<byte value="xd"/>calculations as accurate as possible, but<byte value="xd"/>this freeware program comes with no<byte value="xd"/>guarantee as to the accuracy of its results.</source>
        <translation>1. Kies wat u wilt berekenen door op het<byte value="xd"/>bijbehorende keuzerondje te klikken.<byte value="xd"/><byte value="xd"/>2. Vul de andere drie waarden in.<byte value="xd"/><byte value="xd"/>3. Klik op de knop &quot;Berekenen&quot;.<byte value="xd"/><byte value="xd"/>Opmerking: er is alles aan gedaan om de<byte value="xd"/>berekeningen zo nauwkeurig mogelijk te<byte value="xd"/>maken, maar dit freewareprogramma biedt<byte value="xd"/>geen garantie voor de juistheid ervan.</translation>
    </message>
</context>
<context>
    <name>plimsa::TForm1</name>
    <message>
        <source>loan amount</source>
        <translation>het leenbedrag</translation>
    </message>
    <message>
        <source>interest rate</source>
        <translation>het rentepercentage</translation>
    </message>
    <message>
        <source>payment</source>
        <translation>de betaling</translation>
    </message>
    <message>
        <source>number of years</source>
        <translation>het aantal jaren</translation>
    </message>
</context>
<context>
    <name>plimsa::TUpDown</name>
    <message>
        <source>Change %1</source>
        <translation>Wijzig %1</translation>
    </message>
    <message>
        <source>Steps the %1 up or down</source>
        <translation>Verhoogt of verlaagt %1 met één stap</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Verhoog %1</translation>
    </message>
    <message>
        <source>Makes the %1 one step bigger</source>
        <translation>Maakt %1 één stap groter</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Verlaag %1</translation>
    </message>
    <message>
        <source>Makes the %1 one step smaller</source>
        <translation>Maakt %1 één stap kleiner</translation>
    </message>
</context>
</TS>
