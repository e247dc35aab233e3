<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Plimsa</name>
    <message>
        <source>Loan amount must be greater than zero.</source>
        <translation>Le montant du prêt doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>Interest rate must be greater than zero and less than 100%</source>
        <translation>Le taux d&apos;intérêt doit être supérieur à zéro et inférieur à 100&#xa0;%</translation>
    </message>
    <message>
        <source>Payment must be greater than zero.</source>
        <translation>Le versement doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>Number of years must be a whole number greater than zero.</source>
        <translation>Le nombre d&apos;années doit être un nombre entier supérieur à zéro.</translation>
    </message>
    <message>
        <source>Cannot calculate with these values. Try different numbers.</source>
        <translation>Calcul impossible avec ces valeurs. Essayez d&apos;autres nombres.</translation>
    </message>
    <message>
        <source>Either the payment value, or the number<byte value="xd"/>of years is too low.</source>
        <translation>Le montant du versement ou le nombre<byte value="xd"/>d&apos;années est trop faible.</translation>
    </message>
    <message>
        <source>Calculate a loan first: the payment schedule needs its amount, interest rate, payment and number of years.</source>
        <translation>Calculez d&apos;abord un prêt&#xa0;: le tableau d&apos;amortissement a besoin de son montant, de son taux d&apos;intérêt, du versement et du nombre d&apos;années.</translation>
    </message>
    <message>
        <source>The payment does not cover the interest of the first period, so the loan would never be repaid.</source>
        <translation>Le versement ne couvre pas les intérêts de la première période&#xa0;: le prêt ne serait jamais remboursé.</translation>
    </message>
    <message>
        <source>The payment and the interest of the first period are less than a cent apart, and a schedule pays whole cents: rounded to the cent, the payment does not cover that interest, so the loan would never be repaid. A higher payment or a shorter loan makes a schedule.</source>
        <translation>Le versement et les intérêts de la première période diffèrent de moins d&apos;un centime, et un tableau d&apos;amortissement se paie en centimes entiers&#xa0;: arrondi au centime, le versement ne couvre pas ces intérêts, et le prêt ne serait jamais remboursé. Avec un versement plus élevé ou un prêt plus court, le tableau peut être établi.</translation>
    </message>
    <message>
        <source>The payment schedule would have more than 100,000 payments.</source>
        <translation>Le tableau d&apos;amortissement compterait plus de 100&#xa0;000 versements.</translation>
    </message>
    <message>
        <source>The loan amount and the payment must be less than 1,000,000,000,000 for a payment schedule.</source>
        <translation>Pour un tableau d&apos;amortissement, le montant du prêt et le versement doivent être inférieurs à 1&#xa0;000&#xa0;000&#xa0;000&#xa0;000.</translation>
    </message>
    <message>
        <source>The loan amount must be at least 0.01.</source>
        <translation>Le montant du prêt doit être d&apos;au moins 0,01.</translation>
    </message>
    <message>
        <source>The first payment date must be a real date of the years 1 to 9999.</source>
        <translation>La date du premier versement doit être une date valide des années 1 à 9999.</translation>
    </message>
    <message>
        <source>Extra payments cannot be negative.</source>
        <translation>Les versements supplémentaires ne peuvent pas être négatifs.</translation>
    </message>
    <message>
        <source>Extra payments must be less than 1,000,000,000,000.</source>
        <translation>Les versements supplémentaires doivent être inférieurs à 1&#xa0;000&#xa0;000&#xa0;000&#xa0;000.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no payment number: extra payments are made at payments 1 to 100,000.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de versement&#xa0;: les versements supplémentaires se font aux versements 1 à 100&#xa0;000.</translation>
    </message>
    <message>
        <source>The yearly extra is made with one payment of each year: its number in the year must be a whole number from 1 to %1.</source>
        <translation>Le versement supplémentaire annuel accompagne un versement de chaque année&#xa0;: son numéro dans l&apos;année doit être un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>A lump sum needs the number or the date of the payment it is made with.</source>
        <translation>Un versement exceptionnel doit indiquer le numéro ou la date du versement qu&apos;il accompagne.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a payment number from 1 to 100,000 nor a real date.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni un numéro de versement de 1 à 100&#xa0;000, ni une date valide.</translation>
    </message>
    <message>
        <source>There can be at most 1,000 lump sums.</source>
        <translation>Il ne peut y avoir plus de 1&#xa0;000 versements exceptionnels.</translation>
    </message>
    <message>
        <source>; the payment falls to %1</source>
        <translation>&#xa0;; le versement baisse à %1</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>à peine</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Montant (%1)</translation>
    </message>
    <message>
        <source>There is no payment schedule to show.</source>
        <translation>Aucun tableau d&apos;amortissement à afficher.</translation>
    </message>
    <message>
        <source>Plimsa</source>
        <translation>Plimsa</translation>
    </message>
    <message>
        <source>Save the payment schedule</source>
        <translation>Enregistrer le tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Print the payment schedule</source>
        <translation>Imprimer le tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>(the calculator&apos;s %1 counts every payment alike, the last too)</source>
        <translation>(la calculatrice, avec %1, compte tous les versements à l&apos;identique, y compris le dernier)</translation>
    </message>
    <message>
        <source>The calculator&apos;s entries have changed since: this is the schedule of the loan last calculated. Press Calculate to update it.</source>
        <translation>Les valeurs de la calculatrice ont changé depuis&#xa0;: ce tableau est celui du dernier prêt calculé. Cliquez sur Calculer pour le mettre à jour.</translation>
    </message>
    <message>
        <source>The payment schedule could not be saved as %1.</source>
        <translation>Le tableau d&apos;amortissement n&apos;a pas pu être enregistré sous %1.</translation>
    </message>
    <message>
        <source>no display is available; run it on a desktop, or without one as &apos;xvfb-run plimsa&apos; (Debian package xvfb).</source>
        <translation>aucun affichage n&apos;est disponible&#xa0;; lancez-le sur un bureau, ou sans bureau avec «&#xa0;xvfb-run plimsa&#xa0;» (paquet Debian xvfb).</translation>
    </message>
    <message>
        <source>The extra payment with every payment from payment %1 on is never made: the loan is repaid before then.</source>
        <translation>Le versement supplémentaire à chaque versement à partir du versement %1 n&apos;est jamais effectué&#xa0;: le prêt est remboursé avant.</translation>
    </message>
    <message>
        <source>The yearly extra payment with payment %1 of each year is never made: the loan is repaid before then.</source>
        <translation>Le versement supplémentaire annuel avec le versement %1 de chaque année n&apos;est jamais effectué&#xa0;: le prêt est remboursé avant.</translation>
    </message>
    <message>
        <source>The lump sum at payment %1 is never paid: the loan is repaid before then.</source>
        <translation>Le versement exceptionnel au versement %1 n&apos;est jamais payé&#xa0;: le prêt est remboursé avant.</translation>
    </message>
    <message>
        <source>The lump sum on %1 is never paid: the loan is repaid before then.</source>
        <translation>Le versement exceptionnel du %1 n&apos;est jamais payé&#xa0;: le prêt est remboursé avant.</translation>
    </message>
    <message>
        <source>The lump sum on %1 is never paid: the schedule has no payment dates.</source>
        <translation>Le versement exceptionnel du %1 n&apos;est jamais payé&#xa0;: le tableau n&apos;a pas de dates de versement.</translation>
    </message>
    <message>
        <source>Weekly Payment</source>
        <translation>Versement hebdo.</translation>
    </message>
    <message>
        <source>Fortnightly Payment</source>
        <translation>Versement quinzaine</translation>
    </message>
    <message>
        <source>Monthly Payment</source>
        <translation>Versement mensuel</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Versements</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Versement</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Suppl.</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restant dû</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Number of Years</source>
        <translation>Nombre d&apos;années</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total payé</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown value &apos;%1&apos; for %2</source>
        <translation>valeur inconnue «&#xa0;%1&#xa0;» pour %2</translation>
    </message>
    <message>
        <source>missing value for %1</source>
        <translation>valeur manquante pour %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 n&apos;accepte pas de valeur</translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --start is no date of the form YYYY-MM-DD</source>
        <translation>«&#xa0;%1&#xa0;» pour --start n&apos;est pas une date de la forme YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--csv and --json cannot be combined</source>
        <translation>--csv et --json ne peuvent pas être combinés</translation>
    </message>
    <message>
        <source>--batch writes JSON; --csv cannot be combined with it</source>
        <translation>--batch écrit du JSON&#xa0;; --csv ne peut pas lui être combiné</translation>
    </message>
    <message>
        <source>--start needs --schedule or --csv</source>
        <translation>--start nécessite --schedule ou --csv</translation>
    </message>
    <message>
        <source>&apos;start&apos; needs &apos;schedule&apos;</source>
        <translation>«&#xa0;start&#xa0;» nécessite «&#xa0;schedule&#xa0;»</translation>
    </message>
    <message>
        <source>%1 needs --schedule or --csv</source>
        <translation>%1 nécessite --schedule ou --csv</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs &apos;schedule&apos;</source>
        <translation>«&#xa0;%1&#xa0;» nécessite «&#xa0;schedule&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --lump is neither N=AMOUNT nor YYYY-MM-DD=AMOUNT</source>
        <translation>«&#xa0;%1&#xa0;» pour --lump n&apos;est ni N=AMOUNT ni YYYY-MM-DD=AMOUNT</translation>
    </message>
    <message>
        <source>a lump sum at a date needs the first payment&apos;s date (--start)</source>
        <translation>un versement exceptionnel à une date nécessite la date du premier versement (--start)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>pas un objet JSON</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>clé inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>bad value for &apos;%1&apos;</source>
        <translation>valeur incorrecte pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>« %1 » n&apos;est pas une valeur à virgule flottante valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas une valeur entière valide</translation>
    </message>
    <message>
        <source>Paying %1 extra in all saves %2 interest</source>
        <translation>Verser %1 de plus au total fait économiser %2 d&apos;intérêts</translation>
    </message>
    <message>
        <source>Paying %1 extra in all saves %2 interest; the loan ends %3 sooner</source>
        <translation>Verser %1 de plus au total fait économiser %2 d&apos;intérêts&#xa0;; le prêt se termine %3 plus tôt</translation>
    </message>
    <message>
        <source>Paying %1 extra in all saves %2 interest; the loan ends %3 sooner, on %4</source>
        <translation>Verser %1 de plus au total fait économiser %2 d&apos;intérêts&#xa0;; le prêt se termine %3 plus tôt, le %4</translation>
    </message>
    <message>
        <source>; the payment stays the same: an extra with every payment never lowers it, only a yearly extra or a lump sum does</source>
        <translation>&#xa0;; le versement reste le même&#xa0;: un versement supplémentaire à chaque versement ne le baisse jamais, seuls un versement supplémentaire annuel ou un versement exceptionnel le font</translation>
    </message>
    <message>
        <source>; the payment stays the same: no yearly extra or lump sum is paid before the loan&apos;s last payment</source>
        <translation>&#xa0;; le versement reste le même&#xa0;: aucun versement supplémentaire annuel ni versement exceptionnel n&apos;est payé avant le dernier versement du prêt</translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1&#xa0;an</numerusform>
            <numerusform>%1&#xa0;ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1&#xa0;mois</numerusform>
            <numerusform>%1&#xa0;mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1&#xa0;semaine</numerusform>
            <numerusform>%1&#xa0;semaines</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an amount, such as %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un montant, comme %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than two decimals.</source>
        <translation>«&#xa0;%1&#xa0;» a plus de deux décimales.</translation>
    </message>
    <message>
        <source>With every payment</source>
        <translation>À chaque versement</translation>
    </message>
    <message>
        <source>From payment</source>
        <translation>À partir du versement</translation>
    </message>
    <message>
        <source>Once a year</source>
        <translation>Une fois par an</translation>
    </message>
    <message>
        <source>At payment of the year</source>
        <translation>Au versement de l&apos;année</translation>
    </message>
    <message>
        <source>Lump sum %1, payment or date</source>
        <translation>Versement exceptionnel %1, versement n° ou date</translation>
    </message>
    <message>
        <source>Lump sum %1, amount</source>
        <translation>Versement exceptionnel %1, montant</translation>
    </message>
    <message>
        <source>%1 extra with every payment</source>
        <translation>%1 de versement supplémentaire à chaque versement</translation>
    </message>
    <message>
        <source>%1 extra with every payment from payment %2 on</source>
        <translation>%1 de versement supplémentaire à chaque versement à partir du versement %2</translation>
    </message>
    <message>
        <source>%1 extra once a year, with payment %2 of each year</source>
        <translation>%1 de versement supplémentaire une fois par an, avec le versement %2 de chaque année</translation>
    </message>
    <message>
        <source>%1 extra once a year, with the last payment of each year</source>
        <translation>%1 de versement supplémentaire une fois par an, avec le dernier versement de chaque année</translation>
    </message>
    <message>
        <source>Lump sum of %1 with payment %2</source>
        <translation>Versement exceptionnel de %1 avec le versement %2</translation>
    </message>
    <message>
        <source>Lump sum of %1 with the first payment on or after %2</source>
        <translation>Versement exceptionnel de %1 avec le premier versement à partir du %2</translation>
    </message>
    <message>
        <source>The extra payments shorten the term: the payment stays and the loan ends sooner.</source>
        <translation>Les versements supplémentaires raccourcissent la durée&#xa0;: le versement reste le même et le prêt se termine plus tôt.</translation>
    </message>
    <message>
        <source>The extra payments lower the payment: it falls after each yearly extra payment and lump sum, and the loan ends no later than without them.</source>
        <translation>Les versements supplémentaires baissent le versement&#xa0;: il baisse après chaque versement supplémentaire annuel et chaque versement exceptionnel, et le prêt ne se termine pas plus tard que sans eux.</translation>
    </message>
    <message>
        <source>Until this is corrected, the table and the chart show the loan without the extra payments.</source>
        <translation>Tant que ce n&apos;est pas corrigé, le tableau et le graphique montrent le prêt sans les versements supplémentaires.</translation>
    </message>
    <message>
        <source>The payment schedule could not be printed to %1.</source>
        <translation>Le tableau d&apos;amortissement n&apos;a pas pu être imprimé dans %1.</translation>
    </message>
    <message>
        <source>The payment schedule could not be printed on %1.</source>
        <translation>Le tableau d&apos;amortissement n&apos;a pas pu être imprimé sur l&apos;imprimante %1.</translation>
    </message>
    <message>
        <source>The print was cancelled, and its file %1 could not be removed: it holds only the pages printed before.</source>
        <translation>L&apos;impression a été annulée et son fichier %1 n&apos;a pas pu être supprimé&#xa0;: il ne contient que les pages imprimées auparavant.</translation>
    </message>
    <message>
        <source>The print was cancelled; the pages already sent to %1 may still print.</source>
        <translation>L&apos;impression a été annulée&#xa0;; les pages déjà envoyées à %1 peuvent encore s&apos;imprimer.</translation>
    </message>
    <message>
        <source>Try &apos;plimsa-calc --help&apos; for more information.</source>
        <translation>Essayez «&#xa0;plimsa-calc --help&#xa0;» pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>The lump sum on %1 comes before the first payment: it is paid with payment 1.</source>
        <translation>Le versement exceptionnel du %1 précède le premier paiement&#xa0;: il est versé avec le paiement 1.</translation>
    </message>
    <message numerus="yes">
        <source>Balance falls from %2 to %3 over %1 payment(s); interest paid %4 in all.</source>
        <translation>
            <numerusform>Le restant dû passe de %2 à %3 en %1 versement&#xa0;; %4 d&apos;intérêts payés au total.</numerusform>
            <numerusform>Le restant dû passe de %2 à %3 en %1 versements&#xa0;; %4 d&apos;intérêts payés au total.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Without the extra payments the loan would take %1 payment(s).</source>
        <translation>
            <numerusform>Sans les versements supplémentaires, le prêt demanderait %1 versement.</numerusform>
            <numerusform>Sans les versements supplémentaires, le prêt demanderait %1 versements.</numerusform>
        </translation>
    </message>
    <message>
        <source>Two rate changes fall at payment %1.</source>
        <translation>Deux changements de taux tombent au versement %1.</translation>
    </message>
    <message>
        <source>From payment %1 on, the interest at %2 is not below the payment: the loan is never repaid.</source>
        <translation>À partir du versement %1, les intérêts à %2 ne sont pas inférieurs au versement&#xa0;: le prêt n&apos;est jamais remboursé.</translation>
    </message>
    <message>
        <source>The rate change at payment %1 takes no effect: the loan is repaid before then.</source>
        <translation>Le changement de taux au versement %1 est sans effet&#xa0;: le prêt est remboursé avant.</translation>
    </message>
    <message>
        <source>The rate change on %1 takes no effect: the loan is repaid before then.</source>
        <translation>Le changement de taux du %1 est sans effet&#xa0;: le prêt est remboursé avant.</translation>
    </message>
    <message>
        <source>The rate change on %1 takes no effect: the schedule has no payment dates.</source>
        <translation>Le changement de taux du %1 est sans effet&#xa0;: le tableau n&apos;a pas de dates de versement.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no payment for a rate change: payment 1 has the loan&apos;s own rate, and a change applies from payment 2 to 100,000.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un versement possible pour un changement de taux&#xa0;: le versement 1 a le taux propre du prêt, et un changement s&apos;applique à partir des versements 2 à 100&#xa0;000.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a payment number from 2 to 100,000 nor a real date.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni un numéro de versement de 2 à 100&#xa0;000, ni une date valide.</translation>
    </message>
    <message>
        <source>A rate change needs the number or the date of the payment it applies from.</source>
        <translation>Un changement de taux doit indiquer le numéro ou la date du versement à partir duquel il s&apos;applique.</translation>
    </message>
    <message>
        <source>A rate change needs its new yearly rate.</source>
        <translation>Un changement de taux doit indiquer son nouveau taux annuel.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a yearly rate in percent, such as %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un taux annuel en pourcentage, comme %2.</translation>
    </message>
    <message>
        <source>There can be at most 100 rate changes.</source>
        <translation>Il ne peut y avoir plus de 100 changements de taux.</translation>
    </message>
    <message>
        <source>Fees cannot be negative.</source>
        <translation>Les frais ne peuvent pas être négatifs.</translation>
    </message>
    <message>
        <source>Fees must be less than 1,000,000,000,000.</source>
        <translation>Les frais doivent être inférieurs à 1&#xa0;000&#xa0;000&#xa0;000&#xa0;000.</translation>
    </message>
    <message>
        <source>Rate change %1, from payment</source>
        <translation>Changement de taux %1, à partir du versement</translation>
    </message>
    <message>
        <source>Rate change %1, rate</source>
        <translation>Changement de taux %1, taux</translation>
    </message>
    <message>
        <source>Fee at the start</source>
        <translation>Frais au départ</translation>
    </message>
    <message>
        <source>Fee with every payment</source>
        <translation>Frais à chaque versement</translation>
    </message>
    <message>
        <source>From payment %1: %2, payment %3.</source>
        <translation>À partir du paiement %1 : %2, paiement %3.</translation>
    </message>
    <message>
        <source>From payment %1, %2: %3, payment %4.</source>
        <translation>À partir du paiement %1, %2 : %3, paiement %4.</translation>
    </message>
    <message>
        <source>From payment %1: %2, the payment stays.</source>
        <translation>À partir du paiement %1 : %2, le paiement reste le même.</translation>
    </message>
    <message>
        <source>From payment %1, %2: %3, the payment stays.</source>
        <translation>À partir du paiement %1, %2 : %3, le paiement reste le même.</translation>
    </message>
    <message>
        <source>APR %1; total cost with the fees %2.</source>
        <translation>TAEG %1 ; coût total avec les frais %2.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>TAEG</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Coût total</translation>
    </message>
    <message>
        <source>none: the fee at the start is not below the loan amount</source>
        <translation>aucun&#xa0;: les frais de départ ne sont pas inférieurs au montant du prêt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --rate-change is neither N=RATE nor YYYY-MM-DD=RATE</source>
        <translation>«&#xa0;%1&#xa0;» pour --rate-change n&apos;est ni N=RATE ni YYYY-MM-DD=RATE</translation>
    </message>
    <message>
        <source>a rate change at a date needs the first payment&apos;s date (--start)</source>
        <translation>un changement de taux à une date nécessite la date du premier versement (--start)</translation>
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
        <translation>Usage : plimsa-calc [--period weekly|fortnightly|monthly] [--solve amount|rate|payment|years]
                    [--amount TEXT] [--rate TEXT] [--payment TEXT] [--years TEXT]
                    [--schedule[=yearly]] [--start YYYY-MM-DD] [--json | --csv]
                    [--extra AMOUNT [--extra-from N]] [--yearly-extra AMOUNT [--yearly-at P]]
                    [--lump N=AMOUNT | --lump YYYY-MM-DD=AMOUNT ...] [--lower-payment]
                    [--rate-change N=RATE | --rate-change YYYY-MM-DD=RATE ...]
                    [--keep-payment] [--fee AMOUNT] [--payment-fee AMOUNT]
        plimsa-calc --batch [OPTIONS] &lt; lines.jsonl

Exécute la commande Calculer de la calculatrice de prêt sur les valeurs données
et affiche les six champs, puis le message ou l&apos;erreur. Les valeurs de départ
sont celles de la fenêtre : années « 30 », versements mensuels, aucune valeur à
calculer choisie (le nombre d&apos;années est alors calculé, puis vidé).
Les nombres sont lus et écrits dans les formats régionaux de l&apos;utilisateur.

  --period    périodicité des versements (monthly par défaut ;
              biweekly = fortnightly)
  --solve     la valeur à calculer
  --amount, --rate, --payment, --years
              les textes des champs, tels que saisis dans la fenêtre
              (un texte vide est ignoré)
  --schedule  affiche aussi le tableau d&apos;amortissement : chaque versement, ou un
              résumé par année
  --start     la date du premier versement, pour les dates du tableau
  --json      affiche un objet JSON avec les six champs, leurs &quot;values&quot; en
              nombres, &quot;message&quot; et &quot;error&quot;, et le &quot;schedule&quot; s&apos;il est demandé
  --csv       affiche seulement le tableau, en CSV (implique --schedule)
  --extra     un montant supplémentaire payé avec chaque versement, à partir du
              versement --extra-from (1 par défaut)
  --yearly-extra
              un montant supplémentaire payé une fois par an, avec le versement
              --yearly-at de chaque année (de 1 au nombre de versements par an ;
              par défaut le dernier de l&apos;année)
  --lump      un versement exceptionnel à un numéro de versement, ou au premier
              versement à partir d&apos;une date (nécessite --start) ; répétable
  --lower-payment
              les versements supplémentaires baissent le versement au lieu
              d&apos;avancer la fin du prêt
              (les options de versement supplémentaire nécessitent --schedule ou
              --csv ; leurs nombres sont lus strictement au format local :
              1 234,56, jamais 1e3)
  --rate-change
              un nouveau taux annuel à partir d&apos;un numéro de versement (2 ou
              plus), ou du premier versement à la date donnée ou après
              (nécessite --start)&#xa0;; peut être répété
  --keep-payment
              le versement reste le même à un changement de taux et le prêt
              dure jusqu&apos;à son remboursement, au lieu d&apos;un nouveau versement qui
              le termine à temps (tous deux nécessitent --schedule ou --csv)
  --fee       des frais payés au début du prêt
  --payment-fee
              des frais payés avec chaque versement (avec l&apos;un ou l&apos;autre, le
              TAEG et le coût total sont aussi affichés)
  --batch     lit un objet JSON d&apos;options par ligne sur l&apos;entrée standard et
              affiche une ligne JSON pour chacun ; les options de la ligne de
              commande servent de valeurs par défaut
  --version   affiche la version
  --help      affiche ce texte

Les messages et les erreurs sont écrits sur la sortie d&apos;erreur standard, sauf
avec --json et --batch.
Code de sortie : 0 calculé, 1 message, 2 erreur, 64 erreur d&apos;utilisation.
</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>Software page:</source>
        <translation>Logiciels&#xa0;:</translation>
    </message>
    <message>
        <source>Where you will find all my software</source>
        <translation>Où trouver tous mes logiciels</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail&#xa0;:</translation>
    </message>
    <message>
        <source>To contact me</source>
        <translation>Pour me contacter</translation>
    </message>
    <message>
        <source>- Loan Calculator -</source>
        <translation>- Calcul de prêt -</translation>
    </message>
    <message>
        <source>Freeware by Kestrin Software</source>
        <translation>Freeware de Kestrin Software</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Kestrin Software</source>
        <translation>Copyright (C) 2026 Kestrin Software</translation>
    </message>
    <message>
        <source>Philosophy page:</source>
        <translation>Philosophie&#xa0;:</translation>
    </message>
    <message>
        <source>Where you will find my ideas</source>
        <translation>Où trouver mes idées</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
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
        <translation>Périodicité</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Fortnightly</source>
        <translation>Quinzaine</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Solve for:</source>
        <translation>Calculer&#xa0;:</translation>
    </message>
    <message>
        <source>Loan &amp;Amount</source>
        <translation>&amp;Montant du prêt</translation>
    </message>
    <message>
        <source>Interest &amp;Rate</source>
        <translation>&amp;Taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Monthly &amp;Payment</source>
        <translation>&amp;Versement mensuel</translation>
    </message>
    <message>
        <source>Number of &amp;Years</source>
        <translation>&amp;Nombre d&apos;années</translation>
    </message>
    <message>
        <source>eg. 10 = 10%</source>
        <translation>ex. 10 = 10&#xa0;%</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total payé</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>Quit this program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sortir</translation>
    </message>
    <message>
        <source>Clear all entries</source>
        <translation>Vider tous les champs</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Calculate the selected item</source>
        <translation>Calculer la valeur choisie</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
</context>
<context>
    <name>plimsa::CommandLine</name>
    <message>
        <source>Plimsa, a loan calculator: pick how often payments are made and what to solve for, type the other three values and press Calculate.</source>
        <translation>Plimsa, une calculatrice de prêt&#xa0;: choisissez la périodicité des versements et la valeur à calculer, saisissez les trois autres valeurs et cliquez sur Calculer.</translation>
    </message>
</context>
<context>
    <name>plimsa::ExtraPaymentsPanel</name>
    <message>
        <source>E&amp;xtra payments</source>
        <translation>&amp;Versements supplémentaires</translation>
    </message>
    <message>
        <source>last</source>
        <translation>dernier</translation>
    </message>
    <message>
        <source>With every payme&amp;nt:</source>
        <translation>À chaque verseme&amp;nt&#xa0;:</translation>
    </message>
    <message>
        <source>Extra amount with every payment</source>
        <translation>Montant supplémentaire à chaque versement</translation>
    </message>
    <message>
        <source>fr&amp;om payment:</source>
        <translation>à &amp;partir du versement&#xa0;:</translation>
    </message>
    <message>
        <source>First payment with the extra amount</source>
        <translation>Premier versement avec le montant supplémentaire</translation>
    </message>
    <message>
        <source>Once a yea&amp;r:</source>
        <translation>&amp;Une fois par an&#xa0;:</translation>
    </message>
    <message>
        <source>Extra amount once a year</source>
        <translation>Montant supplémentaire une fois par an</translation>
    </message>
    <message>
        <source>a&amp;t payment of the year:</source>
        <translation>au versement de &amp;l&apos;année&#xa0;:</translation>
    </message>
    <message>
        <source>Payment of the year with the yearly extra amount</source>
        <translation>Versement de l&apos;année qui porte le montant supplémentaire annuel</translation>
    </message>
    <message>
        <source>S&amp;horten the term</source>
        <translation>&amp;Raccourcir la durée</translation>
    </message>
    <message>
        <source>Lo&amp;wer the payment</source>
        <translation>&amp;Baisser le versement</translation>
    </message>
    <message>
        <source>At payment or date</source>
        <translation>Versement n° ou date</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Lump s&amp;ums:</source>
        <translation>Versements e&amp;xceptionnels&#xa0;:</translation>
    </message>
    <message>
        <source>Lump sums</source>
        <translation>Versements exceptionnels</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>A payment number (%1) or a date (%2); an amount such as %3. Paste two columns to add many.</source>
        <translation>Un numéro de paiement (%1) ou une date (%2)&#xa0;; un montant tel que %3. Collez deux colonnes pour en ajouter plusieurs.</translation>
    </message>
    <message>
        <source>The list holds at most %1 lump sums; pasted lines left out: %2.</source>
        <translation>La liste contient au plus %1 versements exceptionnels&#xa0;; lignes collées laissées de côté&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>plimsa::LoanChangesPanel</name>
    <message>
        <source>Rate chan&amp;ges and fees</source>
        <translation>C&amp;hangements de taux et frais</translation>
    </message>
    <message>
        <source>Ad&amp;just the payment</source>
        <translation>A&amp;juster le versement</translation>
    </message>
    <message>
        <source>&amp;Keep the payment</source>
        <translation>&amp;Garder le versement</translation>
    </message>
    <message>
        <source>Fee at the &amp;beginning:</source>
        <translation>Frais au d&amp;épart&#xa0;:</translation>
    </message>
    <message>
        <source>Fee at the start</source>
        <translation>Frais au départ</translation>
    </message>
    <message>
        <source>Fee w&amp;ith every payment:</source>
        <translation>Frais à cha&amp;que versement&#xa0;:</translation>
    </message>
    <message>
        <source>Fee with every payment</source>
        <translation>Frais à chaque versement</translation>
    </message>
    <message>
        <source>From payment or date</source>
        <translation>Dès le versement ou la date</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Nouveau taux</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Changements de taux</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Aj&amp;outer</translation>
    </message>
    <message>
        <source>Add a rate change</source>
        <translation>Ajouter un changement de taux</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Ôter</translation>
    </message>
    <message>
        <source>Remove the selected rate changes</source>
        <translation>Ôter les changements de taux sélectionnés</translation>
    </message>
    <message>
        <source>A payment number from 2 (%1) or a date (%2); a yearly rate such as %3.</source>
        <translation>Un numéro de versement à partir de 2 (%1) ou une date (%2)&#xa0;; un taux annuel tel que %3.</translation>
    </message>
    <message>
        <source>Until this is corrected, the table and the chart show the loan without the rate changes and fees.</source>
        <translation>Tant que ce n&apos;est pas corrigé, le tableau et le graphique montrent le prêt sans les changements de taux ni les frais.</translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleChart</name>
    <message>
        <source>Balance without extra payments</source>
        <translation>Restant dû sans versements supplémentaires</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restant dû</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Intérêts payés</translation>
    </message>
    <message>
        <source>Principal paid</source>
        <translation>Capital remboursé</translation>
    </message>
    <message>
        <source>Chart of the balance, the interest and the principal over time</source>
        <translation>Graphique du restant dû, des intérêts et du capital au fil du temps</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Before the first payment</source>
        <translation>Avant le premier versement</translation>
    </message>
    <message>
        <source>After payment %1 (year %2)</source>
        <translation>Après le versement %1 (année %2)</translation>
    </message>
    <message>
        <source>%1
Balance: %2
Interest paid: %3
Principal paid: %4</source>
        <translation>%1
Restant dû&#xa0;: %2
Intérêts payés&#xa0;: %3
Capital remboursé&#xa0;: %4</translation>
    </message>
    <message>
        <source>
Balance without extra payments: %1</source>
        <translation>
Restant dû sans versements supplémentaires&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 from payment %2</source>
        <translation>%1 à partir du versement %2</translation>
    </message>
    <message>
        <source>Dotted vertical lines mark the rate changes: %1.</source>
        <translation>Des lignes verticales en pointillés marquent les changements de taux&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleOpener</name>
    <message>
        <source>Payment schedule...</source>
        <translation>Tableau d&apos;amortissement...</translation>
    </message>
</context>
<context>
    <name>plimsa::SchedulePrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleWindow</name>
    <message numerus="yes">
        <source>weekly</source>
        <translation>
            <numerusform>semaine</numerusform>
            <numerusform>semaine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fortnightly</source>
        <translation>
            <numerusform>quinzaine</numerusform>
            <numerusform>quinzaine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>monthly</source>
        <translation>
            <numerusform>mois</numerusform>
            <numerusform>mois</numerusform>
        </translation>
    </message>
    <message>
        <source>Payment schedule — %1</source>
        <translation>Tableau d&apos;amortissement — %1</translation>
    </message>
    <message>
        <source>&amp;Every payment</source>
        <translation>&amp;Tous les versements</translation>
    </message>
    <message>
        <source>&amp;Yearly summary</source>
        <translation>Résu&amp;mé annuel</translation>
    </message>
    <message>
        <source>&amp;First payment date:</source>
        <translation>&amp;Date du premier versement&#xa0;:</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Sans date</translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation>Date du premier versement</translation>
    </message>
    <message>
        <source>Payment schedule table</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Enregistrer en CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>, the last %1</source>
        <translation>, le dernier de %1</translation>
    </message>
    <message>
        <source>; total paid %1, interest %2</source>
        <translation>&#xa0;; total payé %1, intérêts %2</translation>
    </message>
    <message>
        <source>payment-schedule.csv</source>
        <translation>tableau-amortissement.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Impression de la page %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 at %2% a year: %3 %4 payment(s), falling from %5 to %6</source>
        <translation>
            <numerusform>%1 à %2&#xa0;% par an&#xa0;: %3 versement par %4, qui baisse de %5 à %6</numerusform>
            <numerusform>%1 à %2&#xa0;% par an&#xa0;: %3 versements par %4, qui baissent de %5 à %6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 at %2% a year: %3 %4 payment(s) of %5</source>
        <translation>
            <numerusform>%1 à %2&#xa0;% par an&#xa0;: %3 versement de %5 par %4</numerusform>
            <numerusform>%1 à %2&#xa0;% par an&#xa0;: %3 versements de %5 par %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>plimsa::TAboutForm</name>
    <message>
        <source>1. Select the item you want to calculate by<byte value="xd"/>clicking on the appropriate radio button.<byte value="xd"/><byte value="xd"/>2. Enter the other three values.<byte value="xd"/><byte value="xd"/>3. Click on the &quot;Calculate&quot; button.<byte value="xd"/><byte value="xd"/>Note: Every effort has been made to make<byte value="xd"/>calculations as accurate as possible, but<byte value="xd"/>this freeware program comes with no<byte value="xd"/>guarantee as to the accuracy of its results.</source>
        <translation>1. Choisissez la valeur à calculer en<byte value="xd"/>cliquant sur le bouton radio voulu.<byte value="xd"/><byte value="xd"/>2. Saisissez les trois autres valeurs.<byte value="xd"/><byte value="xd"/>3. Cliquez sur le bouton «&#xa0;Calculer&#xa0;».<byte value="xd"/><byte value="xd"/>Remarque&#xa0;: tout a été fait pour que les<byte value="xd"/>calculs soient aussi exacts que possible,<byte value="xd"/>mais ce logiciel gratuit n&apos;offre aucune<byte value="xd"/>garantie quant à l&apos;exactitude des résultats.</translation>
    </message>
</context>
<context>
    <name>plimsa::TForm1</name>
    <message>
        <source>loan amount</source>
        <translation>montant du prêt</translation>
    </message>
    <message>
        <source>interest rate</source>
        <translation>taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>payment</source>
        <translation>versement</translation>
    </message>
    <message>
        <source>number of years</source>
        <translation>nombre d&apos;années</translation>
    </message>
</context>
<context>
    <name>plimsa::TUpDown</name>
    <message>
        <source>Change %1</source>
        <translation>Modifier le %1</translation>
    </message>
    <message>
        <source>Steps the %1 up or down</source>
        <translation>Fait varier le %1 par pas</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Augmenter le %1</translation>
    </message>
    <message>
        <source>Makes the %1 one step bigger</source>
        <translation>Augmente le %1 d&apos;un pas</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuer le %1</translation>
    </message>
    <message>
        <source>Makes the %1 one step smaller</source>
        <translation>Diminue le %1 d&apos;un pas</translation>
    </message>
</context>
</TS>
