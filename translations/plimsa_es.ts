<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Plimsa</name>
    <message>
        <source>Loan amount must be greater than zero.</source>
        <translation>El importe del préstamo debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>Interest rate must be greater than zero and less than 100%</source>
        <translation>El tipo de interés debe ser mayor que cero y menor que el 100%</translation>
    </message>
    <message>
        <source>Payment must be greater than zero.</source>
        <translation>La cuota debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>Number of years must be a whole number greater than zero.</source>
        <translation>El número de años debe ser un número entero mayor que cero.</translation>
    </message>
    <message>
        <source>Cannot calculate with these values. Try different numbers.</source>
        <translation>No se puede calcular con estos valores. Pruebe con otros números.</translation>
    </message>
    <message>
        <source>Either the payment value, or the number<byte value="xd"/>of years is too low.</source>
        <translation>El valor de la cuota o el número<byte value="xd"/>de años es demasiado bajo.</translation>
    </message>
    <message>
        <source>Calculate a loan first: the payment schedule needs its amount, interest rate, payment and number of years.</source>
        <translation>Calcule primero un préstamo: el cuadro de amortización necesita su importe, tipo de interés, cuota y número de años.</translation>
    </message>
    <message>
        <source>The payment does not cover the interest of the first period, so the loan would never be repaid.</source>
        <translation>La cuota no cubre los intereses del primer periodo, así que el préstamo nunca quedaría saldado.</translation>
    </message>
    <message>
        <source>The payment and the interest of the first period are less than a cent apart, and a schedule pays whole cents: rounded to the cent, the payment does not cover that interest, so the loan would never be repaid. A higher payment or a shorter loan makes a schedule.</source>
        <translation>La cuota y los intereses del primer periodo se diferencian en menos de un céntimo, y un cuadro de amortización paga céntimos enteros: redondeada al céntimo, la cuota no cubre esos intereses, así que el préstamo nunca quedaría saldado. Con una cuota más alta o un préstamo más corto sí hay cuadro de amortización.</translation>
    </message>
    <message>
        <source>The payment schedule would have more than 100,000 payments.</source>
        <translation>El cuadro de amortización tendría más de 100.000 cuotas.</translation>
    </message>
    <message>
        <source>The loan amount and the payment must be less than 1,000,000,000,000 for a payment schedule.</source>
        <translation>Para un cuadro de amortización, el importe del préstamo y la cuota deben ser menores que 1.000.000.000.000.</translation>
    </message>
    <message>
        <source>The loan amount must be at least 0.01.</source>
        <translation>El importe del préstamo debe ser como mínimo 0,01.</translation>
    </message>
    <message>
        <source>The first payment date must be a real date of the years 1 to 9999.</source>
        <translation>La fecha de la primera cuota debe ser una fecha válida de los años 1 a 9999.</translation>
    </message>
    <message>
        <source>Extra payments cannot be negative.</source>
        <translation>Los pagos extra no pueden ser negativos.</translation>
    </message>
    <message>
        <source>Extra payments must be less than 1,000,000,000,000.</source>
        <translation>Los pagos extra deben ser menores que 1.000.000.000.000.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no payment number: extra payments are made at payments 1 to 100,000.</source>
        <translation>«%1» no es un número de cuota: los pagos extra se hacen con las cuotas 1 a 100.000.</translation>
    </message>
    <message>
        <source>The yearly extra is made with one payment of each year: its number in the year must be a whole number from 1 to %1.</source>
        <translation>El pago extra anual se hace con una cuota de cada año: su número dentro del año debe ser un número entero de 1 a %1.</translation>
    </message>
    <message>
        <source>A lump sum needs the number or the date of the payment it is made with.</source>
        <translation>Un pago único necesita el número o la fecha de la cuota con la que se hace.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a payment number from 1 to 100,000 nor a real date.</source>
        <translation>«%1» no es ni un número de cuota de 1 a 100.000 ni una fecha válida.</translation>
    </message>
    <message>
        <source>There can be at most 1,000 lump sums.</source>
        <translation>Puede haber como máximo 1.000 pagos únicos.</translation>
    </message>
    <message>
        <source>; the payment falls to %1</source>
        <translation>; la cuota baja a %1</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>0 días</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Importe (%1)</translation>
    </message>
    <message>
        <source>There is no payment schedule to show.</source>
        <translation>No hay ningún cuadro de amortización que mostrar.</translation>
    </message>
    <message>
        <source>Plimsa</source>
        <translation>Plimsa</translation>
    </message>
    <message>
        <source>Save the payment schedule</source>
        <translation>Guardar el cuadro de amortización</translation>
    </message>
    <message>
        <source>Print the payment schedule</source>
        <translation>Imprimir el cuadro de amortización</translation>
    </message>
    <message>
        <source>(the calculator&apos;s %1 counts every payment alike, the last too)</source>
        <translation>(los %1 de la calculadora cuentan todas las cuotas iguales, también la última)</translation>
    </message>
    <message>
        <source>The calculator&apos;s entries have changed since: this is the schedule of the loan last calculated. Press Calculate to update it.</source>
        <translation>Los datos de la calculadora han cambiado desde entonces: este es el cuadro de amortización del último préstamo calculado. Pulse Calcular para actualizarlo.</translation>
    </message>
    <message>
        <source>The payment schedule could not be saved as %1.</source>
        <translation>No se pudo guardar el cuadro de amortización como %1.</translation>
    </message>
    <message>
        <source>no display is available; run it on a desktop, or without one as &apos;xvfb-run plimsa&apos; (Debian package xvfb).</source>
        <translation>no hay ninguna pantalla disponible; ejecútelo en un escritorio o, sin él, como «xvfb-run plimsa» (paquete xvfb de Debian).</translation>
    </message>
    <message>
        <source>The extra payment with every payment from payment %1 on is never made: the loan is repaid before then.</source>
        <translation>El pago extra con cada cuota a partir de la cuota %1 nunca se hace: el préstamo queda saldado antes.</translation>
    </message>
    <message>
        <source>The yearly extra payment with payment %1 of each year is never made: the loan is repaid before then.</source>
        <translation>El pago extra anual con la cuota %1 de cada año nunca se hace: el préstamo queda saldado antes.</translation>
    </message>
    <message>
        <source>The lump sum at payment %1 is never paid: the loan is repaid before then.</source>
        <translation>El pago único en la cuota %1 nunca se paga: el préstamo queda saldado antes.</translation>
    </message>
    <message>
        <source>The lump sum on %1 is never paid: the loan is repaid before then.</source>
        <translation>El pago único del %1 nunca se paga: el préstamo queda saldado antes.</translation>
    </message>
    <message>
        <source>The lump sum on %1 is never paid: the schedule has no payment dates.</source>
        <translation>El pago único del %1 nunca se paga: el cuadro de amortización no tiene fechas de cuota.</translation>
    </message>
    <message>
        <source>Weekly Payment</source>
        <translation>Cuota semanal</translation>
    </message>
    <message>
        <source>Fortnightly Payment</source>
        <translation>Cuota quincenal</translation>
    </message>
    <message>
        <source>Monthly Payment</source>
        <translation>Cuota mensual</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation>Importe del préstamo</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Tipo de interés</translation>
    </message>
    <message>
        <source>Number of Years</source>
        <translation>Número de años</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total pagado</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Intereses pagados</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>unknown value &apos;%1&apos; for %2</source>
        <translation>valor desconocido «%1» para %2</translation>
    </message>
    <message>
        <source>missing value for %1</source>
        <translation>falta el valor de %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --start is no date of the form YYYY-MM-DD</source>
        <translation>«%1» para --start no es una fecha con el formato YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--csv and --json cannot be combined</source>
        <translation>--csv y --json no se pueden combinar</translation>
    </message>
    <message>
        <source>--batch writes JSON; --csv cannot be combined with it</source>
        <translation>--batch escribe JSON; --csv no se puede combinar con esta opción</translation>
    </message>
    <message>
        <source>--start needs --schedule or --csv</source>
        <translation>--start necesita --schedule o --csv</translation>
    </message>
    <message>
        <source>&apos;start&apos; needs &apos;schedule&apos;</source>
        <translation>«start» necesita «schedule»</translation>
    </message>
    <message>
        <source>%1 needs --schedule or --csv</source>
        <translation>%1 necesita --schedule o --csv</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs &apos;schedule&apos;</source>
        <translation>«%1» necesita «schedule»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --lump is neither N=AMOUNT nor YYYY-MM-DD=AMOUNT</source>
        <translation>«%1» para --lump no es ni N=AMOUNT ni YYYY-MM-DD=AMOUNT</translation>
    </message>
    <message>
        <source>a lump sum at a date needs the first payment&apos;s date (--start)</source>
        <translation>un pago único en una fecha necesita la fecha de la primera cuota (--start)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>no es un objeto JSON</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>clave desconocida «%1»</translation>
    </message>
    <message>
        <source>bad value for &apos;%1&apos;</source>
        <translation>valor no válido para «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un valor de coma flotante válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
    <message>
        <source>Paying %1 extra in all saves %2 interest</source>
        <translation>Pagar %1 extra en total ahorra %2 de intereses</translation>
    </message>
    <message>
        <source>Paying %1 extra in all saves %2 interest; the loan ends %3 sooner</source>
        <translation>Pagar %1 extra en total ahorra %2 de intereses; el préstamo termina %3 antes</translation>
    </message>
    <message>
        <source>Paying %1 extra in all saves %2 interest; the loan ends %3 sooner, on %4</source>
        <translation>Pagar %1 extra en total ahorra %2 de intereses; el préstamo termina %3 antes, el %4</translation>
    </message>
    <message>
        <source>; the payment stays the same: an extra with every payment never lowers it, only a yearly extra or a lump sum does</source>
        <translation>; la cuota no cambia: un pago extra con cada cuota nunca la baja, solo un pago extra anual o un pago único</translation>
    </message>
    <message>
        <source>; the payment stays the same: no yearly extra or lump sum is paid before the loan&apos;s last payment</source>
        <translation>; la cuota no cambia: ningún pago extra anual ni pago único se paga antes de la última cuota del préstamo</translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 año</numerusform>
            <numerusform>%1 años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 mes</numerusform>
            <numerusform>%1 meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 semana</numerusform>
            <numerusform>%1 semanas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an amount, such as %2.</source>
        <translation>«%1» no es un importe, como por ejemplo %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than two decimals.</source>
        <translation>«%1» tiene más de dos decimales.</translation>
    </message>
    <message>
        <source>With every payment</source>
        <translation>Con cada cuota</translation>
    </message>
    <message>
        <source>From payment</source>
        <translation>Desde la cuota</translation>
    </message>
    <message>
        <source>Once a year</source>
        <translation>Una vez al año</translation>
    </message>
    <message>
        <source>At payment of the year</source>
        <translation>En la cuota del año</translation>
    </message>
    <message>
        <source>Lump sum %1, payment or date</source>
        <translation>Pago único %1, cuota o fecha</translation>
    </message>
    <message>
        <source>Lump sum %1, amount</source>
        <translation>Pago único %1, importe</translation>
    </message>
    <message>
        <source>%1 extra with every payment</source>
        <translation>%1 extra con cada cuota</translation>
    </message>
    <message>
        <source>%1 extra with every payment from payment %2 on</source>
        <translation>%1 extra con cada cuota a partir de la cuota %2</translation>
    </message>
    <message>
        <source>%1 extra once a year, with payment %2 of each year</source>
        <translation>%1 extra una vez al año, con la cuota %2 de cada año</translation>
    </message>
    <message>
        <source>%1 extra once a year, with the last payment of each year</source>
        <translation>%1 extra una vez al año, con la última cuota de cada año</translation>
    </message>
    <message>
        <source>Lump sum of %1 with payment %2</source>
        <translation>Pago único de %1 con la cuota %2</translation>
    </message>
    <message>
        <source>Lump sum of %1 with the first payment on or after %2</source>
        <translation>Pago único de %1 con la primera cuota en o después del %2</translation>
    </message>
    <message>
        <source>The extra payments shorten the term: the payment stays and the loan ends sooner.</source>
        <translation>Los pagos extra acortan el plazo: la cuota se mantiene y el préstamo termina antes.</translation>
    </message>
    <message>
        <source>The extra payments lower the payment: it falls after each yearly extra payment and lump sum, and the loan ends no later than without them.</source>
        <translation>Los pagos extra reducen la cuota: baja después de cada pago extra anual y de cada pago único, y el préstamo no termina más tarde que sin ellos.</translation>
    </message>
    <message>
        <source>Until this is corrected, the table and the chart show the loan without the extra payments.</source>
        <translation>Hasta que se corrija, la tabla y el gráfico muestran el préstamo sin los pagos extra.</translation>
    </message>
    <message>
        <source>The payment schedule could not be printed to %1.</source>
        <translation>No se pudo imprimir el cuadro de amortización en %1.</translation>
    </message>
    <message>
        <source>The payment schedule could not be printed on %1.</source>
        <translation>No se pudo imprimir el cuadro de amortización en la impresora %1.</translation>
    </message>
    <message>
        <source>The print was cancelled, and its file %1 could not be removed: it holds only the pages printed before.</source>
        <translation>Se canceló la impresión y su archivo %1 no se pudo eliminar: contiene solo las páginas impresas antes.</translation>
    </message>
    <message>
        <source>The print was cancelled; the pages already sent to %1 may still print.</source>
        <translation>Se canceló la impresión; las páginas ya enviadas a %1 aún pueden imprimirse.</translation>
    </message>
    <message>
        <source>Try &apos;plimsa-calc --help&apos; for more information.</source>
        <translation>Pruebe «plimsa-calc --help» para más información.</translation>
    </message>
    <message>
        <source>The lump sum on %1 comes before the first payment: it is paid with payment 1.</source>
        <translation>El pago único del %1 es anterior al primer pago: se abona con el pago 1.</translation>
    </message>
    <message numerus="yes">
        <source>Balance falls from %2 to %3 over %1 payment(s); interest paid %4 in all.</source>
        <translation>
            <numerusform>El saldo baja de %2 a %3 en %1 cuota; intereses pagados: %4 en total.</numerusform>
            <numerusform>El saldo baja de %2 a %3 en %1 cuotas; intereses pagados: %4 en total.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Without the extra payments the loan would take %1 payment(s).</source>
        <translation>
            <numerusform>Sin los pagos extra, el préstamo duraría %1 cuota.</numerusform>
            <numerusform>Sin los pagos extra, el préstamo duraría %1 cuotas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Two rate changes fall at payment %1.</source>
        <translation>Dos cambios de tipo caen en la cuota %1.</translation>
    </message>
    <message>
        <source>From payment %1 on, the interest at %2 is not below the payment: the loan is never repaid.</source>
        <translation>A partir de la cuota %1, los intereses al %2 no son menores que la cuota: el préstamo nunca queda saldado.</translation>
    </message>
    <message>
        <source>The rate change at payment %1 takes no effect: the loan is repaid before then.</source>
        <translation>El cambio de tipo en la cuota %1 no tiene efecto: el préstamo queda saldado antes.</translation>
    </message>
    <message>
        <source>The rate change on %1 takes no effect: the loan is repaid before then.</source>
        <translation>El cambio de tipo del %1 no tiene efecto: el préstamo queda saldado antes.</translation>
    </message>
    <message>
        <source>The rate change on %1 takes no effect: the schedule has no payment dates.</source>
        <translation>El cambio de tipo del %1 no tiene efecto: el cuadro de amortización no tiene fechas de cuota.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no payment for a rate change: payment 1 has the loan&apos;s own rate, and a change applies from payment 2 to 100,000.</source>
        <translation>«%1» no es una cuota para un cambio de tipo: la cuota 1 tiene el tipo propio del préstamo, y un cambio se aplica desde la cuota 2 hasta la 100.000.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a payment number from 2 to 100,000 nor a real date.</source>
        <translation>«%1» no es ni un número de cuota de 2 a 100.000 ni una fecha válida.</translation>
    </message>
    <message>
        <source>A rate change needs the number or the date of the payment it applies from.</source>
        <translation>Un cambio de tipo necesita el número o la fecha de la cuota desde la que se aplica.</translation>
    </message>
    <message>
        <source>A rate change needs its new yearly rate.</source>
        <translation>Un cambio de tipo necesita su nuevo tipo anual.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a yearly rate in percent, such as %2.</source>
        <translation>«%1» no es un tipo anual en porcentaje, como por ejemplo %2.</translation>
    </message>
    <message>
        <source>There can be at most 100 rate changes.</source>
        <translation>Puede haber como máximo 100 cambios de tipo.</translation>
    </message>
    <message>
        <source>Fees cannot be negative.</source>
        <translation>Las comisiones no pueden ser negativas.</translation>
    </message>
    <message>
        <source>Fees must be less than 1,000,000,000,000.</source>
        <translation>Las comisiones deben ser menores que 1.000.000.000.000.</translation>
    </message>
    <message>
        <source>Rate change %1, from payment</source>
        <translation>Cambio de tipo %1, desde la cuota</translation>
    </message>
    <message>
        <source>Rate change %1, rate</source>
        <translation>Cambio de tipo %1, tipo</translation>
    </message>
    <message>
        <source>Fee at the start</source>
        <translation>Comisión inicial</translation>
    </message>
    <message>
        <source>Fee with every payment</source>
        <translation>Comisión con cada cuota</translation>
    </message>
    <message>
        <source>From payment %1: %2, payment %3.</source>
        <translation>Desde el pago %1: %2, pago %3.</translation>
    </message>
    <message>
        <source>From payment %1, %2: %3, payment %4.</source>
        <translation>Desde el pago %1, %2: %3, pago %4.</translation>
    </message>
    <message>
        <source>From payment %1: %2, the payment stays.</source>
        <translation>Desde el pago %1: %2, el pago se mantiene.</translation>
    </message>
    <message>
        <source>From payment %1, %2: %3, the payment stays.</source>
        <translation>Desde el pago %1, %2: %3, el pago se mantiene.</translation>
    </message>
    <message>
        <source>APR %1; total cost with the fees %2.</source>
        <translation>TAE %1; coste total con las comisiones %2.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>TAE</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Coste total</translation>
    </message>
    <message>
        <source>none: the fee at the start is not below the loan amount</source>
        <translation>ninguna: la comisión inicial no es menor que el importe del préstamo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --rate-change is neither N=RATE nor YYYY-MM-DD=RATE</source>
        <translation>«%1» para --rate-change no es ni N=RATE ni YYYY-MM-DD=RATE</translation>
    </message>
    <message>
        <source>a rate change at a date needs the first payment&apos;s date (--start)</source>
        <translation>un cambio de tipo en una fecha necesita la fecha de la primera cuota (--start)</translation>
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
        <translation>Uso: plimsa-calc [--period weekly|fortnightly|monthly] [--solve amount|rate|payment|years]
                 [--amount TEXT] [--rate TEXT] [--payment TEXT] [--years TEXT]
                 [--schedule[=yearly]] [--start YYYY-MM-DD] [--json | --csv]
                 [--extra AMOUNT [--extra-from N]] [--yearly-extra AMOUNT [--yearly-at P]]
                 [--lump N=AMOUNT | --lump YYYY-MM-DD=AMOUNT ...] [--lower-payment]
                 [--rate-change N=RATE | --rate-change YYYY-MM-DD=RATE ...]
                 [--keep-payment] [--fee AMOUNT] [--payment-fee AMOUNT]
     plimsa-calc --batch [OPTIONS] &lt; lines.jsonl

Ejecuta la orden Calcular de la calculadora con los datos dados y muestra los
seis campos y después el mensaje o el error. Los datos empiezan como en la
ventana: años &quot;30&quot;, cuotas mensuales, ninguna incógnita elegida (se calcula el
número de años, que antes se vacía). Los números siguen el formato regional.

  --period    cada cuánto se paga (por defecto monthly; biweekly = fortnightly)
  --solve     el valor que se calcula
  --amount, --rate, --payment, --years
              los datos, escritos como en la ventana (un texto vacío se ignora)
  --schedule  muestra también el cuadro de amortización: cuotas o resumen anual
  --start     la fecha de la primera cuota, para las fechas del cuadro
  --json      muestra un objeto JSON: los seis campos, sus &quot;values&quot; en números,
              &quot;message&quot; y &quot;error&quot;, y el &quot;schedule&quot; si se pide
  --csv       muestra solo el cuadro, en formato CSV (implica --schedule)
  --extra     un importe extra con cada cuota, a partir de la cuota --extra-from
              (por defecto 1)
  --yearly-extra
              un importe extra al año, con la cuota --yearly-at de cada año
              (de 1 al número de cuotas de un año; por defecto la última)
  --lump      un pago único en un número de cuota o en la primera cuota desde
              una fecha (necesita --start); se puede repetir
  --lower-payment
              los pagos extra reducen la cuota en lugar de acortar el préstamo
              (los extras necesitan --schedule o --csv; sus números se leen
              estrictamente en el formato local: 1.234,56, nunca 1e3)
  --rate-change
              un nuevo tipo anual desde un número de cuota (2 o posterior), o
              desde la primera cuota en o después de una fecha (necesita
              --start); se puede repetir
  --keep-payment
              la cuota se mantiene en un cambio de tipo y el préstamo dura hasta
              saldarse, en lugar de una cuota nueva que lo termine a tiempo
              (ambas necesitan --schedule o --csv)
  --fee       una comisión pagada al inicio del préstamo
  --payment-fee
              una comisión pagada con cada cuota (con cualquiera de ellas se
              muestran también la TAE y el coste total)
  --batch     lee de la entrada estándar un objeto JSON de opciones por línea y
              muestra una línea JSON por cada uno; las opciones de la línea de
              órdenes son los valores por defecto
  --version   muestra la versión
  --help      muestra este texto

Los mensajes y errores van a la salida de error, salvo con --json y --batch.
Estado de salida: 0 calculado, 1 un mensaje, 2 un error, 64 un error de uso.
</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>Software page:</source>
        <translation>Mis programas:</translation>
    </message>
    <message>
        <source>Where you will find all my software</source>
        <translation>Donde encontrará todos mis programas</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>To contact me</source>
        <translation>Para ponerse en contacto conmigo</translation>
    </message>
    <message>
        <source>- Loan Calculator -</source>
        <translation>- Calculadora -</translation>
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
        <translation>Mi filosofía:</translation>
    </message>
    <message>
        <source>Where you will find my ideas</source>
        <translation>Donde encontrará mis ideas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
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
        <translation>Periodicidad</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Fortnightly</source>
        <translation>Quincenal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Solve for:</source>
        <translation>Calcular:</translation>
    </message>
    <message>
        <source>Loan &amp;Amount</source>
        <translation>&amp;Importe</translation>
    </message>
    <message>
        <source>Interest &amp;Rate</source>
        <translation>&amp;Tipo de interés</translation>
    </message>
    <message>
        <source>Monthly &amp;Payment</source>
        <translation>Cuota &amp;mensual</translation>
    </message>
    <message>
        <source>Number of &amp;Years</source>
        <translation>Número de &amp;años</translation>
    </message>
    <message>
        <source>eg. 10 = 10%</source>
        <translation>p. ej. 10 = 10%</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total pagado</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Intereses pagados</translation>
    </message>
    <message>
        <source>Quit this program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Clear all entries</source>
        <translation>Borrar todos los datos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Calculate the selected item</source>
        <translation>Calcular el valor seleccionado</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
</context>
<context>
    <name>plimsa::CommandLine</name>
    <message>
        <source>Plimsa, a loan calculator: pick how often payments are made and what to solve for, type the other three values and press Calculate.</source>
        <translation>Plimsa, una calculadora de préstamos: elija la periodicidad de las cuotas y el valor que se calcula, escriba los otros tres valores y pulse Calcular.</translation>
    </message>
</context>
<context>
    <name>plimsa::ExtraPaymentsPanel</name>
    <message>
        <source>E&amp;xtra payments</source>
        <translation>Pagos e&amp;xtra</translation>
    </message>
    <message>
        <source>last</source>
        <translation>última</translation>
    </message>
    <message>
        <source>With every payme&amp;nt:</source>
        <translation>Con cada c&amp;uota:</translation>
    </message>
    <message>
        <source>Extra amount with every payment</source>
        <translation>Importe extra con cada cuota</translation>
    </message>
    <message>
        <source>fr&amp;om payment:</source>
        <translation>&amp;desde la cuota:</translation>
    </message>
    <message>
        <source>First payment with the extra amount</source>
        <translation>Primera cuota con el importe extra</translation>
    </message>
    <message>
        <source>Once a yea&amp;r:</source>
        <translation>Una &amp;vez al año:</translation>
    </message>
    <message>
        <source>Extra amount once a year</source>
        <translation>Importe extra una vez al año</translation>
    </message>
    <message>
        <source>a&amp;t payment of the year:</source>
        <translation>e&amp;n la cuota del año:</translation>
    </message>
    <message>
        <source>Payment of the year with the yearly extra amount</source>
        <translation>Cuota del año con el importe extra anual</translation>
    </message>
    <message>
        <source>S&amp;horten the term</source>
        <translation>Acortar el &amp;plazo</translation>
    </message>
    <message>
        <source>Lo&amp;wer the payment</source>
        <translation>Reducir la cu&amp;ota</translation>
    </message>
    <message>
        <source>At payment or date</source>
        <translation>Cuota o fecha</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Lump s&amp;ums:</source>
        <translation>Pago&amp;s únicos:</translation>
    </message>
    <message>
        <source>Lump sums</source>
        <translation>Pagos únicos</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>A payment number (%1) or a date (%2); an amount such as %3. Paste two columns to add many.</source>
        <translation>Un número de pago (%1) o una fecha (%2); un importe como %3. Pegue dos columnas para añadir muchos.</translation>
    </message>
    <message>
        <source>The list holds at most %1 lump sums; pasted lines left out: %2.</source>
        <translation>La lista admite como máximo %1 pagos únicos; líneas pegadas omitidas: %2.</translation>
    </message>
</context>
<context>
    <name>plimsa::LoanChangesPanel</name>
    <message>
        <source>Rate chan&amp;ges and fees</source>
        <translation>Cambios de tipo &amp;y comisiones</translation>
    </message>
    <message>
        <source>Ad&amp;just the payment</source>
        <translation>A&amp;justar la cuota</translation>
    </message>
    <message>
        <source>&amp;Keep the payment</source>
        <translation>Mantener &amp;la cuota</translation>
    </message>
    <message>
        <source>Fee at the &amp;beginning:</source>
        <translation>Comisión al comien&amp;zo:</translation>
    </message>
    <message>
        <source>Fee at the start</source>
        <translation>Comisión inicial</translation>
    </message>
    <message>
        <source>Fee w&amp;ith every payment:</source>
        <translation>Co&amp;misión con cada cuota:</translation>
    </message>
    <message>
        <source>Fee with every payment</source>
        <translation>Comisión con cada cuota</translation>
    </message>
    <message>
        <source>From payment or date</source>
        <translation>Desde cuota o fecha</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Nuevo tipo</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Cambios de tipo</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;ñadir</translation>
    </message>
    <message>
        <source>Add a rate change</source>
        <translation>Añadir un cambio de tipo</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Remove the selected rate changes</source>
        <translation>Borrar los cambios de tipo seleccionados</translation>
    </message>
    <message>
        <source>A payment number from 2 (%1) or a date (%2); a yearly rate such as %3.</source>
        <translation>Un número de cuota desde 2 (%1) o una fecha (%2); un tipo anual como %3.</translation>
    </message>
    <message>
        <source>Until this is corrected, the table and the chart show the loan without the rate changes and fees.</source>
        <translation>Hasta que se corrija, la tabla y el gráfico muestran el préstamo sin los cambios de tipo ni las comisiones.</translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleChart</name>
    <message>
        <source>Balance without extra payments</source>
        <translation>Saldo sin pagos extra</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Intereses pagados</translation>
    </message>
    <message>
        <source>Principal paid</source>
        <translation>Capital amortizado</translation>
    </message>
    <message>
        <source>Chart of the balance, the interest and the principal over time</source>
        <translation>Gráfico del saldo, los intereses y el capital a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>Before the first payment</source>
        <translation>Antes de la primera cuota</translation>
    </message>
    <message>
        <source>After payment %1 (year %2)</source>
        <translation>Tras la cuota %1 (año %2)</translation>
    </message>
    <message>
        <source>%1
Balance: %2
Interest paid: %3
Principal paid: %4</source>
        <translation>%1
Saldo: %2
Intereses pagados: %3
Capital amortizado: %4</translation>
    </message>
    <message>
        <source>
Balance without extra payments: %1</source>
        <translation>
Saldo sin pagos extra: %1</translation>
    </message>
    <message>
        <source>%1 from payment %2</source>
        <translation>%1 desde la cuota %2</translation>
    </message>
    <message>
        <source>Dotted vertical lines mark the rate changes: %1.</source>
        <translation>Las líneas verticales de puntos marcan los cambios de tipo: %1.</translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleOpener</name>
    <message>
        <source>Payment schedule...</source>
        <translation>Cuadro de amortización...</translation>
    </message>
</context>
<context>
    <name>plimsa::SchedulePrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation>Cuadro de amortización</translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleWindow</name>
    <message numerus="yes">
        <source>weekly</source>
        <translation>
            <numerusform>semanal</numerusform>
            <numerusform>semanales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fortnightly</source>
        <translation>
            <numerusform>quincenal</numerusform>
            <numerusform>quincenales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>monthly</source>
        <translation>
            <numerusform>mensual</numerusform>
            <numerusform>mensuales</numerusform>
        </translation>
    </message>
    <message>
        <source>Payment schedule — %1</source>
        <translation>Cuadro de amortización — %1</translation>
    </message>
    <message>
        <source>&amp;Every payment</source>
        <translation>&amp;Todas las cuotas</translation>
    </message>
    <message>
        <source>&amp;Yearly summary</source>
        <translation>&amp;Resumen anual</translation>
    </message>
    <message>
        <source>&amp;First payment date:</source>
        <translation>&amp;Fecha de la primera cuota:</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Sin fecha</translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation>Fecha de la primera cuota</translation>
    </message>
    <message>
        <source>Payment schedule table</source>
        <translation>Tabla del cuadro de amortización</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Guardar como CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>, the last %1</source>
        <translation>, la última de %1</translation>
    </message>
    <message>
        <source>; total paid %1, interest %2</source>
        <translation>; total pagado %1, intereses %2</translation>
    </message>
    <message>
        <source>payment-schedule.csv</source>
        <translation>cuadro-amortizacion.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Imprimiendo la página %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 at %2% a year: %3 %4 payment(s), falling from %5 to %6</source>
        <translation>
            <numerusform>%1 al %2% anual: %3 cuota %4, que baja de %5 a %6</numerusform>
            <numerusform>%1 al %2% anual: %3 cuotas %4, que bajan de %5 a %6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 at %2% a year: %3 %4 payment(s) of %5</source>
        <translation>
            <numerusform>%1 al %2% anual: %3 cuota %4 de %5</numerusform>
            <numerusform>%1 al %2% anual: %3 cuotas %4 de %5</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>plimsa::TAboutForm</name>
    <message>
        <source>1. Select the item you want to calculate by<byte value="xd"/>clicking on the appropriate radio button.<byte value="xd"/><byte value="xd"/>2. Enter the other three values.<byte value="xd"/><byte value="xd"/>3. Click on the &quot;Calculate&quot; button.<byte value="xd"/><byte value="xd"/>Note: Every effort has been made to make<byte value="xd"/>calculations as accurate as possible, but<byte value="xd"/>this freeware program comes with no<byte value="xd"/>guarantee as to the accuracy of its results.</source>
        <translation>1. Seleccione el valor que desea calcular<byte value="xd"/>marcando el botón de opción correspondiente.<byte value="xd"/><byte value="xd"/>2. Introduzca los otros tres valores.<byte value="xd"/><byte value="xd"/>3. Haga clic en el botón &quot;Calcular&quot;.<byte value="xd"/><byte value="xd"/>Nota: Se ha puesto todo el empeño en que los<byte value="xd"/>cálculos sean lo más exactos posible, pero<byte value="xd"/>este programa gratuito no ofrece ninguna<byte value="xd"/>garantía de la exactitud de sus resultados.</translation>
    </message>
</context>
<context>
    <name>plimsa::TForm1</name>
    <message>
        <source>loan amount</source>
        <translation>el importe del préstamo</translation>
    </message>
    <message>
        <source>interest rate</source>
        <translation>el tipo de interés</translation>
    </message>
    <message>
        <source>payment</source>
        <translation>la cuota</translation>
    </message>
    <message>
        <source>number of years</source>
        <translation>el número de años</translation>
    </message>
</context>
<context>
    <name>plimsa::TUpDown</name>
    <message>
        <source>Change %1</source>
        <translation>Cambiar %1</translation>
    </message>
    <message>
        <source>Steps the %1 up or down</source>
        <translation>Sube o baja %1 paso a paso</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Aumentar %1</translation>
    </message>
    <message>
        <source>Makes the %1 one step bigger</source>
        <translation>Aumenta %1 un paso</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Disminuir %1</translation>
    </message>
    <message>
        <source>Makes the %1 one step smaller</source>
        <translation>Disminuye %1 un paso</translation>
    </message>
</context>
</TS>
