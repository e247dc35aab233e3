<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Plimsa</name>
    <message>
        <source>Loan amount must be greater than zero.</source>
        <translation>L&apos;importo del prestito deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>Interest rate must be greater than zero and less than 100%</source>
        <translation>Il tasso d&apos;interesse deve essere maggiore di zero e minore del 100%</translation>
    </message>
    <message>
        <source>Payment must be greater than zero.</source>
        <translation>La rata deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>Number of years must be a whole number greater than zero.</source>
        <translation>Il numero di anni deve essere un numero intero maggiore di zero.</translation>
    </message>
    <message>
        <source>Cannot calculate with these values. Try different numbers.</source>
        <translation>Impossibile calcolare con questi valori. Provare con numeri diversi.</translation>
    </message>
    <message>
        <source>Either the payment value, or the number<byte value="xd"/>of years is too low.</source>
        <translation>Il valore della rata, o il numero di anni,<byte value="xd"/>è troppo basso.</translation>
    </message>
    <message>
        <source>Calculate a loan first: the payment schedule needs its amount, interest rate, payment and number of years.</source>
        <translation>Calcolare prima un prestito: il piano di ammortamento richiede importo, tasso d&apos;interesse, rata e numero di anni.</translation>
    </message>
    <message>
        <source>The payment does not cover the interest of the first period, so the loan would never be repaid.</source>
        <translation>La rata non copre gli interessi del primo periodo, quindi il prestito non verrebbe mai rimborsato.</translation>
    </message>
    <message>
        <source>The payment and the interest of the first period are less than a cent apart, and a schedule pays whole cents: rounded to the cent, the payment does not cover that interest, so the loan would never be repaid. A higher payment or a shorter loan makes a schedule.</source>
        <translation>La rata e gli interessi del primo periodo differiscono di meno di un centesimo e un piano di ammortamento paga centesimi interi: arrotondata al centesimo, la rata non copre quegli interessi, quindi il prestito non verrebbe mai rimborsato. Con una rata più alta o un prestito più breve si ottiene un piano.</translation>
    </message>
    <message>
        <source>The payment schedule would have more than 100,000 payments.</source>
        <translation>Il piano di ammortamento avrebbe più di 100.000 rate.</translation>
    </message>
    <message>
        <source>The loan amount and the payment must be less than 1,000,000,000,000 for a payment schedule.</source>
        <translation>Per un piano di ammortamento l&apos;importo del prestito e la rata devono essere inferiori a 1.000.000.000.000.</translation>
    </message>
    <message>
        <source>The loan amount must be at least 0.01.</source>
        <translation>L&apos;importo del prestito deve essere almeno 0,01.</translation>
    </message>
    <message>
        <source>The first payment date must be a real date of the years 1 to 9999.</source>
        <translation>La data della prima rata deve essere una data valida degli anni da 1 a 9999.</translation>
    </message>
    <message>
        <source>Extra payments cannot be negative.</source>
        <translation>I versamenti extra non possono essere negativi.</translation>
    </message>
    <message>
        <source>Extra payments must be less than 1,000,000,000,000.</source>
        <translation>I versamenti extra devono essere inferiori a 1.000.000.000.000.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no payment number: extra payments are made at payments 1 to 100,000.</source>
        <translation>&apos;%1&apos; non è un numero di rata: i versamenti extra si effettuano alle rate da 1 a 100.000.</translation>
    </message>
    <message>
        <source>The yearly extra is made with one payment of each year: its number in the year must be a whole number from 1 to %1.</source>
        <translation>Il versamento extra annuale si effettua con una rata di ogni anno: il suo numero nell&apos;anno deve essere un numero intero da 1 a %1.</translation>
    </message>
    <message>
        <source>A lump sum needs the number or the date of the payment it is made with.</source>
        <translation>Un versamento una tantum richiede il numero o la data della rata con cui si effettua.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a payment number from 1 to 100,000 nor a real date.</source>
        <translation>&apos;%1&apos; non è né un numero di rata da 1 a 100.000 né una data valida.</translation>
    </message>
    <message>
        <source>There can be at most 1,000 lump sums.</source>
        <translation>Sono ammessi al massimo 1.000 versamenti una tantum.</translation>
    </message>
    <message>
        <source>; the payment falls to %1</source>
        <translation>; la rata scende a %1</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>poco</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Importo (%1)</translation>
    </message>
    <message>
        <source>There is no payment schedule to show.</source>
        <translation>Non c&apos;è alcun piano di ammortamento da mostrare.</translation>
    </message>
    <message>
        <source>Plimsa</source>
        <translation>Plimsa</translation>
    </message>
    <message>
        <source>Save the payment schedule</source>
        <translation>Salva il piano di ammortamento</translation>
    </message>
    <message>
        <source>Print the payment schedule</source>
        <translation>Stampa il piano di ammortamento</translation>
    </message>
    <message>
        <source>(the calculator&apos;s %1 counts every payment alike, the last too)</source>
        <translation>(il totale del calcolatore, %1, conta tutte le rate uguali, anche l&apos;ultima)</translation>
    </message>
    <message>
        <source>The calculator&apos;s entries have changed since: this is the schedule of the loan last calculated. Press Calculate to update it.</source>
        <translation>I valori del calcolatore sono cambiati nel frattempo: questo è il piano dell&apos;ultimo prestito calcolato. Premere Calcola per aggiornarlo.</translation>
    </message>
    <message>
        <source>The payment schedule could not be saved as %1.</source>
        <translation>Impossibile salvare il piano di ammortamento come %1.</translation>
    </message>
    <message>
        <source>no display is available; run it on a desktop, or without one as &apos;xvfb-run plimsa&apos; (Debian package xvfb).</source>
        <translation>nessuno schermo disponibile; avviare il programma da un desktop o, senza desktop, con &apos;xvfb-run plimsa&apos; (pacchetto Debian xvfb).</translation>
    </message>
    <message>
        <source>The extra payment with every payment from payment %1 on is never made: the loan is repaid before then.</source>
        <translation>Il versamento extra con ogni rata dalla rata %1 in poi non viene mai effettuato: il prestito è rimborsato prima.</translation>
    </message>
    <message>
        <source>The yearly extra payment with payment %1 of each year is never made: the loan is repaid before then.</source>
        <translation>Il versamento extra annuale con la rata %1 di ogni anno non viene mai effettuato: il prestito è rimborsato prima.</translation>
    </message>
    <message>
        <source>The lump sum at payment %1 is never paid: the loan is repaid before then.</source>
        <translation>Il versamento una tantum alla rata %1 non viene mai effettuato: il prestito è rimborsato prima.</translation>
    </message>
    <message>
        <source>The lump sum on %1 is never paid: the loan is repaid before then.</source>
        <translation>Il versamento una tantum del %1 non viene mai effettuato: il prestito è rimborsato prima.</translation>
    </message>
    <message>
        <source>The lump sum on %1 is never paid: the schedule has no payment dates.</source>
        <translation>Il versamento una tantum del %1 non viene mai effettuato: il piano non ha date delle rate.</translation>
    </message>
    <message>
        <source>Weekly Payment</source>
        <translation>Rata settimanale</translation>
    </message>
    <message>
        <source>Fortnightly Payment</source>
        <translation>Rata quindicinale</translation>
    </message>
    <message>
        <source>Monthly Payment</source>
        <translation>Rata mensile</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rata</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pagato</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Interessi</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capitale</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Residuo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation>Importo prestito</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Tasso d&apos;interesse</translation>
    </message>
    <message>
        <source>Number of Years</source>
        <translation>Numero di anni</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Totale pagato</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Interessi pagati</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown value &apos;%1&apos; for %2</source>
        <translation>valore sconosciuto &apos;%1&apos; per %2</translation>
    </message>
    <message>
        <source>missing value for %1</source>
        <translation>valore mancante per %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 non accetta valori</translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --start is no date of the form YYYY-MM-DD</source>
        <translation>&apos;%1&apos; per --start non è una data nella forma YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--csv and --json cannot be combined</source>
        <translation>--csv e --json non si possono combinare</translation>
    </message>
    <message>
        <source>--batch writes JSON; --csv cannot be combined with it</source>
        <translation>--batch scrive JSON; --csv non si può combinare con esso</translation>
    </message>
    <message>
        <source>--start needs --schedule or --csv</source>
        <translation>--start richiede --schedule o --csv</translation>
    </message>
    <message>
        <source>&apos;start&apos; needs &apos;schedule&apos;</source>
        <translation>&apos;start&apos; richiede &apos;schedule&apos;</translation>
    </message>
    <message>
        <source>%1 needs --schedule or --csv</source>
        <translation>%1 richiede --schedule o --csv</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs &apos;schedule&apos;</source>
        <translation>&apos;%1&apos; richiede &apos;schedule&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --lump is neither N=AMOUNT nor YYYY-MM-DD=AMOUNT</source>
        <translation>&apos;%1&apos; per --lump non è né N=AMOUNT né YYYY-MM-DD=AMOUNT</translation>
    </message>
    <message>
        <source>a lump sum at a date needs the first payment&apos;s date (--start)</source>
        <translation>un versamento una tantum a una data richiede la data della prima rata (--start)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>non è un oggetto JSON</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>chiave sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>bad value for &apos;%1&apos;</source>
        <translation>valore non valido per &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; non è un valore in virgola mobile valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; non è un valore intero valido</translation>
    </message>
    <message>
        <source>Paying %1 extra in all saves %2 interest</source>
        <translation>Versare %1 extra in tutto fa risparmiare %2 di interessi</translation>
    </message>
    <message>
        <source>Paying %1 extra in all saves %2 interest; the loan ends %3 sooner</source>
        <translation>Versare %1 extra in tutto fa risparmiare %2 di interessi; il prestito termina %3 prima</translation>
    </message>
    <message>
        <source>Paying %1 extra in all saves %2 interest; the loan ends %3 sooner, on %4</source>
        <translation>Versare %1 extra in tutto fa risparmiare %2 di interessi; il prestito termina %3 prima, il %4</translation>
    </message>
    <message>
        <source>; the payment stays the same: an extra with every payment never lowers it, only a yearly extra or a lump sum does</source>
        <translation>; la rata resta la stessa: un versamento extra con ogni rata non la abbassa mai, solo un versamento extra annuale o una tantum la abbassa</translation>
    </message>
    <message>
        <source>; the payment stays the same: no yearly extra or lump sum is paid before the loan&apos;s last payment</source>
        <translation>; la rata resta la stessa: nessun versamento extra annuale o una tantum è effettuato prima dell&apos;ultima rata del prestito</translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 anno</numerusform>
            <numerusform>%1 anni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 mese</numerusform>
            <numerusform>%1 mesi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 settimana</numerusform>
            <numerusform>%1 settimane</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an amount, such as %2.</source>
        <translation>«%1» non è un importo, come per esempio %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than two decimals.</source>
        <translation>«%1» ha più di due decimali.</translation>
    </message>
    <message>
        <source>With every payment</source>
        <translation>Con ogni rata</translation>
    </message>
    <message>
        <source>From payment</source>
        <translation>Dalla rata</translation>
    </message>
    <message>
        <source>Once a year</source>
        <translation>Una volta l&apos;anno</translation>
    </message>
    <message>
        <source>At payment of the year</source>
        <translation>Alla rata dell&apos;anno</translation>
    </message>
    <message>
        <source>Lump sum %1, payment or date</source>
        <translation>Una tantum %1, rata o data</translation>
    </message>
    <message>
        <source>Lump sum %1, amount</source>
        <translation>Una tantum %1, importo</translation>
    </message>
    <message>
        <source>%1 extra with every payment</source>
        <translation>%1 extra con ogni rata</translation>
    </message>
    <message>
        <source>%1 extra with every payment from payment %2 on</source>
        <translation>%1 extra con ogni rata dalla rata %2 in poi</translation>
    </message>
    <message>
        <source>%1 extra once a year, with payment %2 of each year</source>
        <translation>%1 extra una volta l&apos;anno, con la rata %2 di ogni anno</translation>
    </message>
    <message>
        <source>%1 extra once a year, with the last payment of each year</source>
        <translation>%1 extra una volta l&apos;anno, con l&apos;ultima rata di ogni anno</translation>
    </message>
    <message>
        <source>Lump sum of %1 with payment %2</source>
        <translation>Versamento una tantum di %1 con la rata %2</translation>
    </message>
    <message>
        <source>Lump sum of %1 with the first payment on or after %2</source>
        <translation>Versamento una tantum di %1 con la prima rata a partire dal %2</translation>
    </message>
    <message>
        <source>The extra payments shorten the term: the payment stays and the loan ends sooner.</source>
        <translation>I versamenti extra riducono la durata: la rata resta uguale e il prestito termina prima.</translation>
    </message>
    <message>
        <source>The extra payments lower the payment: it falls after each yearly extra payment and lump sum, and the loan ends no later than without them.</source>
        <translation>I versamenti extra riducono la rata: scende dopo ogni versamento extra annuale e ogni versamento una tantum, e il prestito non termina più tardi che senza di essi.</translation>
    </message>
    <message>
        <source>Until this is corrected, the table and the chart show the loan without the extra payments.</source>
        <translation>Finché non viene corretto, la tabella e il grafico mostrano il prestito senza i versamenti extra.</translation>
    </message>
    <message>
        <source>The payment schedule could not be printed to %1.</source>
        <translation>Impossibile stampare il piano di ammortamento in %1.</translation>
    </message>
    <message>
        <source>The payment schedule could not be printed on %1.</source>
        <translation>Impossibile stampare il piano di ammortamento sulla stampante %1.</translation>
    </message>
    <message>
        <source>The print was cancelled, and its file %1 could not be removed: it holds only the pages printed before.</source>
        <translation>La stampa è stata annullata e non è stato possibile rimuovere il suo file %1: contiene solo le pagine stampate prima.</translation>
    </message>
    <message>
        <source>The print was cancelled; the pages already sent to %1 may still print.</source>
        <translation>La stampa è stata annullata; le pagine già inviate a %1 potrebbero essere stampate comunque.</translation>
    </message>
    <message>
        <source>Try &apos;plimsa-calc --help&apos; for more information.</source>
        <translation>Provare «plimsa-calc --help» per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>The lump sum on %1 comes before the first payment: it is paid with payment 1.</source>
        <translation>Il versamento una tantum del %1 precede il primo pagamento: viene versato con il pagamento 1.</translation>
    </message>
    <message numerus="yes">
        <source>Balance falls from %2 to %3 over %1 payment(s); interest paid %4 in all.</source>
        <translation>
            <numerusform>Il debito residuo scende da %2 a %3 in %1 rata; interessi pagati %4 in totale.</numerusform>
            <numerusform>Il debito residuo scende da %2 a %3 in %1 rate; interessi pagati %4 in totale.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Without the extra payments the loan would take %1 payment(s).</source>
        <translation>
            <numerusform>Senza i versamenti extra il prestito richiederebbe %1 rata.</numerusform>
            <numerusform>Senza i versamenti extra il prestito richiederebbe %1 rate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Two rate changes fall at payment %1.</source>
        <translation>Due variazioni del tasso cadono alla rata %1.</translation>
    </message>
    <message>
        <source>From payment %1 on, the interest at %2 is not below the payment: the loan is never repaid.</source>
        <translation>Dalla rata %1, gli interessi al %2 non sono inferiori alla rata: il prestito non viene mai rimborsato.</translation>
    </message>
    <message>
        <source>The rate change at payment %1 takes no effect: the loan is repaid before then.</source>
        <translation>La variazione del tasso alla rata %1 non ha effetto: il prestito è rimborsato prima.</translation>
    </message>
    <message>
        <source>The rate change on %1 takes no effect: the loan is repaid before then.</source>
        <translation>La variazione del tasso del %1 non ha effetto: il prestito è rimborsato prima.</translation>
    </message>
    <message>
        <source>The rate change on %1 takes no effect: the schedule has no payment dates.</source>
        <translation>La variazione del tasso del %1 non ha effetto: il piano non ha date delle rate.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no payment for a rate change: payment 1 has the loan&apos;s own rate, and a change applies from payment 2 to 100,000.</source>
        <translation>&apos;%1&apos; non è una rata per una variazione del tasso: la rata 1 ha il tasso proprio del prestito, e una variazione si applica dalla rata 2 alla 100.000.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a payment number from 2 to 100,000 nor a real date.</source>
        <translation>&apos;%1&apos; non è né un numero di rata da 2 a 100.000 né una data valida.</translation>
    </message>
    <message>
        <source>A rate change needs the number or the date of the payment it applies from.</source>
        <translation>Una variazione del tasso richiede il numero o la data della rata da cui si applica.</translation>
    </message>
    <message>
        <source>A rate change needs its new yearly rate.</source>
        <translation>Una variazione del tasso richiede il suo nuovo tasso annuo.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a yearly rate in percent, such as %2.</source>
        <translation>«%1» non è un tasso annuo in percentuale, come per esempio %2.</translation>
    </message>
    <message>
        <source>There can be at most 100 rate changes.</source>
        <translation>Sono ammesse al massimo 100 variazioni del tasso.</translation>
    </message>
    <message>
        <source>Fees cannot be negative.</source>
        <translation>Le commissioni non possono essere negative.</translation>
    </message>
    <message>
        <source>Fees must be less than 1,000,000,000,000.</source>
        <translation>Le commissioni devono essere inferiori a 1.000.000.000.000.</translation>
    </message>
    <message>
        <source>Rate change %1, from payment</source>
        <translation>Variazione del tasso %1, dalla rata</translation>
    </message>
    <message>
        <source>Rate change %1, rate</source>
        <translation>Variazione del tasso %1, tasso</translation>
    </message>
    <message>
        <source>Fee at the start</source>
        <translation>Commissione iniziale</translation>
    </message>
    <message>
        <source>Fee with every payment</source>
        <translation>Commissione a ogni rata</translation>
    </message>
    <message>
        <source>From payment %1: %2, payment %3.</source>
        <translation>Dal pagamento %1: %2, rata %3.</translation>
    </message>
    <message>
        <source>From payment %1, %2: %3, payment %4.</source>
        <translation>Dal pagamento %1, %2: %3, rata %4.</translation>
    </message>
    <message>
        <source>From payment %1: %2, the payment stays.</source>
        <translation>Dal pagamento %1: %2, la rata resta invariata.</translation>
    </message>
    <message>
        <source>From payment %1, %2: %3, the payment stays.</source>
        <translation>Dal pagamento %1, %2: %3, la rata resta invariata.</translation>
    </message>
    <message>
        <source>APR %1; total cost with the fees %2.</source>
        <translation>TAEG %1; costo totale con le spese %2.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tasso</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>TAEG</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Costo totale</translation>
    </message>
    <message>
        <source>none: the fee at the start is not below the loan amount</source>
        <translation>nessuno: la commissione iniziale non è inferiore all&apos;importo del prestito</translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --rate-change is neither N=RATE nor YYYY-MM-DD=RATE</source>
        <translation>&apos;%1&apos; per --rate-change non è né N=RATE né YYYY-MM-DD=RATE</translation>
    </message>
    <message>
        <source>a rate change at a date needs the first payment&apos;s date (--start)</source>
        <translation>un cambio di tasso a una data richiede la data della prima rata (--start)</translation>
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
        <translation>Uso:   plimsa-calc [--period weekly|fortnightly|monthly] [--solve amount|rate|payment|years]
                   [--amount TEXT] [--rate TEXT] [--payment TEXT] [--years TEXT]
                   [--schedule[=yearly]] [--start YYYY-MM-DD] [--json | --csv]
                   [--extra AMOUNT [--extra-from N]] [--yearly-extra AMOUNT [--yearly-at P]]
                   [--lump N=AMOUNT | --lump YYYY-MM-DD=AMOUNT ...] [--lower-payment]
                   [--rate-change N=RATE | --rate-change YYYY-MM-DD=RATE ...]
                   [--keep-payment] [--fee AMOUNT] [--payment-fee AMOUNT]
       plimsa-calc --batch [OPTIONS] &lt; lines.jsonl

Esegue il comando Calcola del calcolatore di prestiti sui valori dati e stampa
i sei campi, poi il messaggio o l&apos;errore. I valori partono come nella finestra:
anni &quot;30&quot;, rate mensili, nessuna incognita (gli anni si calcolano e svuotano).
Numeri letti e scritti nei formati delle impostazioni locali dell&apos;utente.

  --period    frequenza delle rate (predefinita monthly; biweekly = fortnightly)
  --solve     la grandezza da calcolare
  --amount, --rate, --payment, --years
              i testi dei campi come scritti nella finestra (ignorati se vuoti)
  --schedule  stampa anche il piano di ammortamento: ogni rata o riepilogo annuo
  --start     la data della prima rata, per le date del piano
  --json      stampa un oggetto JSON con i sei campi, i &quot;values&quot; come numeri,
              &quot;message&quot; ed &quot;error&quot;, e lo &quot;schedule&quot; se richiesto
  --csv       stampa solo il piano, in formato CSV (implica --schedule)
  --extra     importo extra con ogni rata, dalla rata --extra-from in poi
              (predefinita 1)
  --yearly-extra
              importo extra versato una volta l&apos;anno, con la rata --yearly-at di
              ogni anno (da 1 alle rate di un anno; predefinita l&apos;ultima)
  --lump      versamento una tantum alla rata di dato numero, o alla prima rata
              in una data o dopo (richiede --start); si può ripetere
  --lower-payment
              gli extra riducono la rata anziché far terminare prima il prestito
              (extra solo con --schedule o --csv; numeri letti rigorosamente
              nel formato locale: 1.234,56, mai 1e3)
  --rate-change
              un nuovo tasso annuo da un numero di rata (2 o successivo), o
              dalla prima rata in o dopo una data (richiede --start); ripetibile
  --keep-payment
              la rata resta invariata a un cambio di tasso e il prestito dura
              fino al rimborso, anziché una nuova rata che lo chiuda in tempo
              (entrambe richiedono --schedule o --csv)
  --fee       una commissione pagata all&apos;inizio del prestito
  --payment-fee
              una commissione pagata con ogni rata (con l&apos;una o l&apos;altra si
              stampano anche il TAEG e il costo totale)
  --batch     legge dallo standard input un oggetto JSON di opzioni per riga e
              stampa una riga JSON per ognuno; la riga di comando dà i default
  --version   stampa la versione
  --help      stampa questo testo

Messaggi ed errori vanno sullo standard error, tranne con --json e --batch.
Stato di uscita: 0 calcolato, 1 un messaggio, 2 un errore, 64 un errore d&apos;uso.
</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation>Informazioni sul programma</translation>
    </message>
    <message>
        <source>Software page:</source>
        <translation>Sito software:</translation>
    </message>
    <message>
        <source>Where you will find all my software</source>
        <translation>Dove trovare tutti i miei programmi</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>To contact me</source>
        <translation>Per contattarmi</translation>
    </message>
    <message>
        <source>- Loan Calculator -</source>
        <translation>- Calcolo prestiti -</translation>
    </message>
    <message>
        <source>Freeware by Kestrin Software</source>
        <translation>Freeware di Kestrin Software</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Kestrin Software</source>
        <translation>Copyright (C) 2026 Kestrin Software</translation>
    </message>
    <message>
        <source>Philosophy page:</source>
        <translation>Sito filosofia:</translation>
    </message>
    <message>
        <source>Where you will find my ideas</source>
        <translation>Dove trovare le mie idee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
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
        <translation>Periodicità</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Settim.</translation>
    </message>
    <message>
        <source>Fortnightly</source>
        <translation>Quindic.</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensile</translation>
    </message>
    <message>
        <source>Solve for:</source>
        <translation>Calcola:</translation>
    </message>
    <message>
        <source>Loan &amp;Amount</source>
        <translation>&amp;Importo prestito</translation>
    </message>
    <message>
        <source>Interest &amp;Rate</source>
        <translation>&amp;Tasso d&apos;interesse</translation>
    </message>
    <message>
        <source>Monthly &amp;Payment</source>
        <translation>&amp;Rata mensile</translation>
    </message>
    <message>
        <source>Number of &amp;Years</source>
        <translation>Numero di &amp;anni</translation>
    </message>
    <message>
        <source>eg. 10 = 10%</source>
        <translation>es. 10 = 10%</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Interessi</translation>
    </message>
    <message>
        <source>Quit this program</source>
        <translation>Esci dal programma</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Clear all entries</source>
        <translation>Azzera tutti i campi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Informazioni sul programma</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Calculate the selected item</source>
        <translation>Calcola il valore selezionato</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcola</translation>
    </message>
</context>
<context>
    <name>plimsa::CommandLine</name>
    <message>
        <source>Plimsa, a loan calculator: pick how often payments are made and what to solve for, type the other three values and press Calculate.</source>
        <translation>Plimsa, un calcolatore di prestiti: scegliere la frequenza delle rate e il valore da calcolare, digitare gli altri tre valori e premere Calcola.</translation>
    </message>
</context>
<context>
    <name>plimsa::ExtraPaymentsPanel</name>
    <message>
        <source>E&amp;xtra payments</source>
        <translation>Versamenti e&amp;xtra</translation>
    </message>
    <message>
        <source>last</source>
        <translation>ultima</translation>
    </message>
    <message>
        <source>With every payme&amp;nt:</source>
        <translation>Con o&amp;gni rata:</translation>
    </message>
    <message>
        <source>Extra amount with every payment</source>
        <translation>Importo extra con ogni rata</translation>
    </message>
    <message>
        <source>fr&amp;om payment:</source>
        <translation>da&amp;lla rata:</translation>
    </message>
    <message>
        <source>First payment with the extra amount</source>
        <translation>Prima rata con l&apos;importo extra</translation>
    </message>
    <message>
        <source>Once a yea&amp;r:</source>
        <translation>Una volta l&apos;a&amp;nno:</translation>
    </message>
    <message>
        <source>Extra amount once a year</source>
        <translation>Importo extra una volta l&apos;anno</translation>
    </message>
    <message>
        <source>a&amp;t payment of the year:</source>
        <translation>alla rata dell&apos;ann&amp;o:</translation>
    </message>
    <message>
        <source>Payment of the year with the yearly extra amount</source>
        <translation>Rata dell&apos;anno con l&apos;importo extra annuale</translation>
    </message>
    <message>
        <source>S&amp;horten the term</source>
        <translation>Riduci la d&amp;urata</translation>
    </message>
    <message>
        <source>Lo&amp;wer the payment</source>
        <translation>R&amp;iduci la rata</translation>
    </message>
    <message>
        <source>At payment or date</source>
        <translation>Rata o data</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Lump s&amp;ums:</source>
        <translation>Una tantu&amp;m:</translation>
    </message>
    <message>
        <source>Lump sums</source>
        <translation>Versamenti una tantum</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Rimuo&amp;vi</translation>
    </message>
    <message>
        <source>A payment number (%1) or a date (%2); an amount such as %3. Paste two columns to add many.</source>
        <translation>Un numero di pagamento (%1) o una data (%2); un importo come %3. Incolla due colonne per aggiungerne molti.</translation>
    </message>
    <message>
        <source>The list holds at most %1 lump sums; pasted lines left out: %2.</source>
        <translation>L&apos;elenco contiene al massimo %1 versamenti una tantum; righe incollate tralasciate: %2.</translation>
    </message>
</context>
<context>
    <name>plimsa::LoanChangesPanel</name>
    <message>
        <source>Rate chan&amp;ges and fees</source>
        <translation>Cam&amp;bi di tasso e commissioni</translation>
    </message>
    <message>
        <source>Ad&amp;just the payment</source>
        <translation>Ricalcola la rata</translation>
    </message>
    <message>
        <source>&amp;Keep the payment</source>
        <translation>Rata &amp;fissa</translation>
    </message>
    <message>
        <source>Fee at the &amp;beginning:</source>
        <translation>Commissione ini&amp;ziale:</translation>
    </message>
    <message>
        <source>Fee at the start</source>
        <translation>Commissione iniziale</translation>
    </message>
    <message>
        <source>Fee w&amp;ith every payment:</source>
        <translation>Commissione a ogni rata:</translation>
    </message>
    <message>
        <source>Fee with every payment</source>
        <translation>Commissione a ogni rata</translation>
    </message>
    <message>
        <source>From payment or date</source>
        <translation>Dalla rata o data</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Nuovo tasso</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Variazioni del tasso</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add a rate change</source>
        <translation>Aggiungi una variazione del tasso</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Remove the selected rate changes</source>
        <translation>Elimina le variazioni del tasso selezionate</translation>
    </message>
    <message>
        <source>A payment number from 2 (%1) or a date (%2); a yearly rate such as %3.</source>
        <translation>Un numero di rata da 2 (%1) o una data (%2); un tasso annuo come %3.</translation>
    </message>
    <message>
        <source>Until this is corrected, the table and the chart show the loan without the rate changes and fees.</source>
        <translation>Finché non viene corretto, la tabella e il grafico mostrano il prestito senza le variazioni del tasso e le commissioni.</translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleChart</name>
    <message>
        <source>Balance without extra payments</source>
        <translation>Debito residuo senza versamenti extra</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Debito residuo</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Interessi pagati</translation>
    </message>
    <message>
        <source>Principal paid</source>
        <translation>Capitale pagato</translation>
    </message>
    <message>
        <source>Chart of the balance, the interest and the principal over time</source>
        <translation>Grafico del debito residuo, degli interessi e del capitale nel tempo</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Anni</translation>
    </message>
    <message>
        <source>Before the first payment</source>
        <translation>Prima della prima rata</translation>
    </message>
    <message>
        <source>After payment %1 (year %2)</source>
        <translation>Dopo la rata %1 (anno %2)</translation>
    </message>
    <message>
        <source>%1
Balance: %2
Interest paid: %3
Principal paid: %4</source>
        <translation>%1
Debito residuo: %2
Interessi pagati: %3
Capitale pagato: %4</translation>
    </message>
    <message>
        <source>
Balance without extra payments: %1</source>
        <translation>
Debito residuo senza versamenti extra: %1</translation>
    </message>
    <message>
        <source>%1 from payment %2</source>
        <translation>%1 dalla rata %2</translation>
    </message>
    <message>
        <source>Dotted vertical lines mark the rate changes: %1.</source>
        <translation>Linee verticali punteggiate segnano le variazioni del tasso: %1.</translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleOpener</name>
    <message>
        <source>Payment schedule...</source>
        <translation>Piano di ammortamento...</translation>
    </message>
</context>
<context>
    <name>plimsa::SchedulePrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation>Piano di ammortamento</translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleWindow</name>
    <message numerus="yes">
        <source>weekly</source>
        <translation>
            <numerusform>settimanale</numerusform>
            <numerusform>settimanali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fortnightly</source>
        <translation>
            <numerusform>quindicinale</numerusform>
            <numerusform>quindicinali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>monthly</source>
        <translation>
            <numerusform>mensile</numerusform>
            <numerusform>mensili</numerusform>
        </translation>
    </message>
    <message>
        <source>Payment schedule — %1</source>
        <translation>Piano di ammortamento — %1</translation>
    </message>
    <message>
        <source>&amp;Every payment</source>
        <translation>&amp;Tutte le rate</translation>
    </message>
    <message>
        <source>&amp;Yearly summary</source>
        <translation>&amp;Riepilogo annuale</translation>
    </message>
    <message>
        <source>&amp;First payment date:</source>
        <translation>&amp;Data della prima rata:</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation>Data della prima rata</translation>
    </message>
    <message>
        <source>Payment schedule table</source>
        <translation>Tabella del piano di ammortamento</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Salva come CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>, the last %1</source>
        <translation>, l&apos;ultima da %1</translation>
    </message>
    <message>
        <source>; total paid %1, interest %2</source>
        <translation>; totale pagato %1, interessi %2</translation>
    </message>
    <message>
        <source>payment-schedule.csv</source>
        <translation>piano-ammortamento.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Stampa della pagina %1 di %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 at %2% a year: %3 %4 payment(s), falling from %5 to %6</source>
        <translation>
            <numerusform>%1 al %2% annuo: %3 rata %4, che scende da %5 a %6</numerusform>
            <numerusform>%1 al %2% annuo: %3 rate %4, che scendono da %5 a %6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 at %2% a year: %3 %4 payment(s) of %5</source>
        <translation>
            <numerusform>%1 al %2% annuo: %3 rata %4 da %5</numerusform>
            <numerusform>%1 al %2% annuo: %3 rate %4 da %5</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>plimsa::TAboutForm</name>
    <message>
        <source>1. Select the item you want to calculate by<byte value="xd"/>clicking on the appropriate radio button.<byte value="xd"/><byte value="xd"/>2. Enter the other three values.<byte value="xd"/><byte value="xd"/>3. Click on the &quot;Calculate&quot; button.<byte value="xd"/><byte value="xd"/>Note: Every effort has been made to make<byte value="xd"/>calculations as accurate as possible, but<byte value="xd"/>this freeware program comes with no<byte value="xd"/>guarantee as to the accuracy of its results.</source>
        <translation>1. Selezionare il valore da calcolare<byte value="xd"/>facendo clic sul pulsante di opzione adatto.<byte value="xd"/><byte value="xd"/>2. Inserire gli altri tre valori.<byte value="xd"/><byte value="xd"/>3. Fare clic sul pulsante &quot;Calcola&quot;.<byte value="xd"/><byte value="xd"/>Nota: è stato fatto ogni sforzo per rendere<byte value="xd"/>i calcoli il più precisi possibile, ma<byte value="xd"/>questo programma freeware non offre alcuna<byte value="xd"/>garanzia sull&apos;esattezza dei risultati.</translation>
    </message>
</context>
<context>
    <name>plimsa::TForm1</name>
    <message>
        <source>loan amount</source>
        <translation>l&apos;importo del prestito</translation>
    </message>
    <message>
        <source>interest rate</source>
        <translation>il tasso d&apos;interesse</translation>
    </message>
    <message>
        <source>payment</source>
        <translation>la rata</translation>
    </message>
    <message>
        <source>number of years</source>
        <translation>il numero di anni</translation>
    </message>
</context>
<context>
    <name>plimsa::TUpDown</name>
    <message>
        <source>Change %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Steps the %1 up or down</source>
        <translation>Aumenta o diminuisce %1 di un passo</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Aumenta %1</translation>
    </message>
    <message>
        <source>Makes the %1 one step bigger</source>
        <translation>Aumenta %1 di un passo</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuisci %1</translation>
    </message>
    <message>
        <source>Makes the %1 one step smaller</source>
        <translation>Diminuisce %1 di un passo</translation>
    </message>
</context>
</TS>
