<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Plimsa</name>
    <message>
        <source>Loan amount must be greater than zero.</source>
        <translation>O valor do empréstimo deve ser maior que zero.</translation>
    </message>
    <message>
        <source>Interest rate must be greater than zero and less than 100%</source>
        <translation>A taxa de juros deve ser maior que zero e menor que 100%</translation>
    </message>
    <message>
        <source>Payment must be greater than zero.</source>
        <translation>A parcela deve ser maior que zero.</translation>
    </message>
    <message>
        <source>Number of years must be a whole number greater than zero.</source>
        <translation>O número de anos deve ser um número inteiro maior que zero.</translation>
    </message>
    <message>
        <source>Cannot calculate with these values. Try different numbers.</source>
        <translation>Não é possível calcular com esses valores. Tente outros números.</translation>
    </message>
    <message>
        <source>Either the payment value, or the number<byte value="xd"/>of years is too low.</source>
        <translation>O valor da parcela ou o número<byte value="xd"/>de anos é baixo demais.</translation>
    </message>
    <message>
        <source>Calculate a loan first: the payment schedule needs its amount, interest rate, payment and number of years.</source>
        <translation>Calcule um empréstimo primeiro: a tabela de amortização precisa do valor, da taxa de juros, da parcela e do número de anos.</translation>
    </message>
    <message>
        <source>The payment does not cover the interest of the first period, so the loan would never be repaid.</source>
        <translation>A parcela não cobre os juros do primeiro período, então o empréstimo nunca seria quitado.</translation>
    </message>
    <message>
        <source>The payment and the interest of the first period are less than a cent apart, and a schedule pays whole cents: rounded to the cent, the payment does not cover that interest, so the loan would never be repaid. A higher payment or a shorter loan makes a schedule.</source>
        <translation>A parcela e os juros do primeiro período diferem em menos de um centavo, e a tabela paga centavos inteiros: arredondada ao centavo, a parcela não cobre esses juros, então o empréstimo nunca seria quitado. Com uma parcela maior ou um prazo menor, a tabela pode ser montada.</translation>
    </message>
    <message>
        <source>The payment schedule would have more than 100,000 payments.</source>
        <translation>A tabela de amortização teria mais de 100.000 parcelas.</translation>
    </message>
    <message>
        <source>The loan amount and the payment must be less than 1,000,000,000,000 for a payment schedule.</source>
        <translation>Para a tabela de amortização, o valor do empréstimo e a parcela devem ser menores que 1.000.000.000.000.</translation>
    </message>
    <message>
        <source>The loan amount must be at least 0.01.</source>
        <translation>O valor do empréstimo deve ser de pelo menos 0,01.</translation>
    </message>
    <message>
        <source>The first payment date must be a real date of the years 1 to 9999.</source>
        <translation>A data da primeira parcela deve ser uma data válida entre os anos 1 e 9999.</translation>
    </message>
    <message>
        <source>Extra payments cannot be negative.</source>
        <translation>Os pagamentos extras não podem ser negativos.</translation>
    </message>
    <message>
        <source>Extra payments must be less than 1,000,000,000,000.</source>
        <translation>Os pagamentos extras devem ser menores que 1.000.000.000.000.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no payment number: extra payments are made at payments 1 to 100,000.</source>
        <translation>&apos;%1&apos; não é um número de parcela: os pagamentos extras são feitos nas parcelas 1 a 100.000.</translation>
    </message>
    <message>
        <source>The yearly extra is made with one payment of each year: its number in the year must be a whole number from 1 to %1.</source>
        <translation>O pagamento extra anual é feito com uma parcela de cada ano: o número dela no ano deve ser um número inteiro de 1 a %1.</translation>
    </message>
    <message>
        <source>A lump sum needs the number or the date of the payment it is made with.</source>
        <translation>Um pagamento avulso precisa do número ou da data da parcela com a qual é feito.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a payment number from 1 to 100,000 nor a real date.</source>
        <translation>&apos;%1&apos; não é um número de parcela de 1 a 100.000 nem uma data válida.</translation>
    </message>
    <message>
        <source>There can be at most 1,000 lump sums.</source>
        <translation>Pode haver no máximo 1.000 pagamentos avulsos.</translation>
    </message>
    <message>
        <source>; the payment falls to %1</source>
        <translation>; a parcela cai para %1</translation>
    </message>
    <message>
        <source>no time</source>
        <translation>nenhum tempo</translation>
    </message>
    <message>
        <source>Amount (%1)</source>
        <translation>Valor (%1)</translation>
    </message>
    <message>
        <source>There is no payment schedule to show.</source>
        <translation>Não há tabela de amortização para mostrar.</translation>
    </message>
    <message>
        <source>Plimsa</source>
        <translation>Plimsa</translation>
    </message>
    <message>
        <source>Save the payment schedule</source>
        <translation>Salvar a tabela de amortização</translation>
    </message>
    <message>
        <source>Print the payment schedule</source>
        <translation>Imprimir a tabela de amortização</translation>
    </message>
    <message>
        <source>(the calculator&apos;s %1 counts every payment alike, the last too)</source>
        <translation>(o total de %1 da calculadora conta todas as parcelas como iguais, inclusive a última)</translation>
    </message>
    <message>
        <source>The calculator&apos;s entries have changed since: this is the schedule of the loan last calculated. Press Calculate to update it.</source>
        <translation>Os valores da calculadora mudaram desde então: esta é a tabela do último empréstimo calculado. Clique em Calcular para atualizá-la.</translation>
    </message>
    <message>
        <source>The payment schedule could not be saved as %1.</source>
        <translation>Não foi possível salvar a tabela de amortização como %1.</translation>
    </message>
    <message>
        <source>no display is available; run it on a desktop, or without one as &apos;xvfb-run plimsa&apos; (Debian package xvfb).</source>
        <translation>nenhuma tela disponível; execute-o em um ambiente gráfico ou, sem um, como &apos;xvfb-run plimsa&apos; (pacote xvfb do Debian).</translation>
    </message>
    <message>
        <source>The extra payment with every payment from payment %1 on is never made: the loan is repaid before then.</source>
        <translation>O pagamento extra a cada parcela a partir da parcela %1 nunca é feito: o empréstimo é quitado antes disso.</translation>
    </message>
    <message>
        <source>The yearly extra payment with payment %1 of each year is never made: the loan is repaid before then.</source>
        <translation>O pagamento extra anual na parcela %1 de cada ano nunca é feito: o empréstimo é quitado antes disso.</translation>
    </message>
    <message>
        <source>The lump sum at payment %1 is never paid: the loan is repaid before then.</source>
        <translation>O pagamento avulso na parcela %1 nunca é feito: o empréstimo é quitado antes disso.</translation>
    </message>
    <message>
        <source>The lump sum on %1 is never paid: the loan is repaid before then.</source>
        <translation>O pagamento avulso em %1 nunca é feito: o empréstimo é quitado antes disso.</translation>
    </message>
    <message>
        <source>The lump sum on %1 is never paid: the schedule has no payment dates.</source>
        <translation>O pagamento avulso em %1 nunca é feito: a tabela não tem datas de parcelas.</translation>
    </message>
    <message>
        <source>Weekly Payment</source>
        <translation>Parcela semanal</translation>
    </message>
    <message>
        <source>Fortnightly Payment</source>
        <translation>Parcela quinzenal</translation>
    </message>
    <message>
        <source>Monthly Payment</source>
        <translation>Parcela mensal</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Parcelas</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datas</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Parcela</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Juros</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Amortização</translation>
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
        <translation>Valor do empréstimo</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Taxa de juros</translation>
    </message>
    <message>
        <source>Number of Years</source>
        <translation>Número de anos</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total pago</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Juros pagos</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown value &apos;%1&apos; for %2</source>
        <translation>valor desconhecido &apos;%1&apos; para %2</translation>
    </message>
    <message>
        <source>missing value for %1</source>
        <translation>falta o valor de %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --start is no date of the form YYYY-MM-DD</source>
        <translation>&apos;%1&apos; para --start não é uma data no formato YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--csv and --json cannot be combined</source>
        <translation>--csv e --json não podem ser combinados</translation>
    </message>
    <message>
        <source>--batch writes JSON; --csv cannot be combined with it</source>
        <translation>--batch escreve JSON; --csv não pode ser combinado com ele</translation>
    </message>
    <message>
        <source>--start needs --schedule or --csv</source>
        <translation>--start requer --schedule ou --csv</translation>
    </message>
    <message>
        <source>&apos;start&apos; needs &apos;schedule&apos;</source>
        <translation>&apos;start&apos; requer &apos;schedule&apos;</translation>
    </message>
    <message>
        <source>%1 needs --schedule or --csv</source>
        <translation>%1 requer --schedule ou --csv</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs &apos;schedule&apos;</source>
        <translation>&apos;%1&apos; requer &apos;schedule&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --lump is neither N=AMOUNT nor YYYY-MM-DD=AMOUNT</source>
        <translation>&apos;%1&apos; para --lump não é N=AMOUNT nem YYYY-MM-DD=AMOUNT</translation>
    </message>
    <message>
        <source>a lump sum at a date needs the first payment&apos;s date (--start)</source>
        <translation>um pagamento avulso em uma data requer a data da primeira parcela (--start)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>não é um objeto JSON</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>chave desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>bad value for &apos;%1&apos;</source>
        <translation>valor inválido para &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; não é um valor de ponto flutuante válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; não é um valor inteiro válido</translation>
    </message>
    <message>
        <source>Paying %1 extra in all saves %2 interest</source>
        <translation>Pagar %1 a mais no total economiza %2 de juros</translation>
    </message>
    <message>
        <source>Paying %1 extra in all saves %2 interest; the loan ends %3 sooner</source>
        <translation>Pagar %1 a mais no total economiza %2 de juros; o empréstimo termina %3 antes</translation>
    </message>
    <message>
        <source>Paying %1 extra in all saves %2 interest; the loan ends %3 sooner, on %4</source>
        <translation>Pagar %1 a mais no total economiza %2 de juros; o empréstimo termina %3 antes, em %4</translation>
    </message>
    <message>
        <source>; the payment stays the same: an extra with every payment never lowers it, only a yearly extra or a lump sum does</source>
        <translation>; a parcela continua a mesma: um pagamento extra a cada parcela nunca a reduz, só um pagamento extra anual ou um pagamento avulso</translation>
    </message>
    <message>
        <source>; the payment stays the same: no yearly extra or lump sum is paid before the loan&apos;s last payment</source>
        <translation>; a parcela continua a mesma: nenhum pagamento extra anual ou avulso é feito antes da última parcela do empréstimo</translation>
    </message>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 ano</numerusform>
            <numerusform>%1 anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 mês</numerusform>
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
        <translation>&quot;%1&quot; não é um valor, como %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more than two decimals.</source>
        <translation>&quot;%1&quot; tem mais de duas casas decimais.</translation>
    </message>
    <message>
        <source>With every payment</source>
        <translation>A cada parcela</translation>
    </message>
    <message>
        <source>From payment</source>
        <translation>A partir da parcela</translation>
    </message>
    <message>
        <source>Once a year</source>
        <translation>Uma vez por ano</translation>
    </message>
    <message>
        <source>At payment of the year</source>
        <translation>Na parcela do ano</translation>
    </message>
    <message>
        <source>Lump sum %1, payment or date</source>
        <translation>Pagamento avulso %1, parcela ou data</translation>
    </message>
    <message>
        <source>Lump sum %1, amount</source>
        <translation>Pagamento avulso %1, valor</translation>
    </message>
    <message>
        <source>%1 extra with every payment</source>
        <translation>%1 extra a cada parcela</translation>
    </message>
    <message>
        <source>%1 extra with every payment from payment %2 on</source>
        <translation>%1 extra a cada parcela a partir da parcela %2</translation>
    </message>
    <message>
        <source>%1 extra once a year, with payment %2 of each year</source>
        <translation>%1 extra uma vez por ano, na parcela %2 de cada ano</translation>
    </message>
    <message>
        <source>%1 extra once a year, with the last payment of each year</source>
        <translation>%1 extra uma vez por ano, na última parcela de cada ano</translation>
    </message>
    <message>
        <source>Lump sum of %1 with payment %2</source>
        <translation>Pagamento avulso de %1 na parcela %2</translation>
    </message>
    <message>
        <source>Lump sum of %1 with the first payment on or after %2</source>
        <translation>Pagamento avulso de %1 na primeira parcela em ou após %2</translation>
    </message>
    <message>
        <source>The extra payments shorten the term: the payment stays and the loan ends sooner.</source>
        <translation>Os pagamentos extras reduzem o prazo: a parcela continua a mesma e o empréstimo termina antes.</translation>
    </message>
    <message>
        <source>The extra payments lower the payment: it falls after each yearly extra payment and lump sum, and the loan ends no later than without them.</source>
        <translation>Os pagamentos extras reduzem a parcela: ela cai após cada pagamento extra anual e cada pagamento avulso, e o empréstimo não termina depois do que terminaria sem eles.</translation>
    </message>
    <message>
        <source>Until this is corrected, the table and the chart show the loan without the extra payments.</source>
        <translation>Até que isso seja corrigido, a tabela e o gráfico mostram o empréstimo sem os pagamentos extras.</translation>
    </message>
    <message>
        <source>The payment schedule could not be printed to %1.</source>
        <translation>Não foi possível imprimir a tabela de amortização em %1.</translation>
    </message>
    <message>
        <source>The payment schedule could not be printed on %1.</source>
        <translation>Não foi possível imprimir a tabela de amortização na impressora %1.</translation>
    </message>
    <message>
        <source>The print was cancelled, and its file %1 could not be removed: it holds only the pages printed before.</source>
        <translation>A impressão foi cancelada e não foi possível remover o arquivo %1: ele contém só as páginas impressas antes.</translation>
    </message>
    <message>
        <source>The print was cancelled; the pages already sent to %1 may still print.</source>
        <translation>A impressão foi cancelada; as páginas já enviadas para %1 ainda podem ser impressas.</translation>
    </message>
    <message>
        <source>Try &apos;plimsa-calc --help&apos; for more information.</source>
        <translation>Tente &quot;plimsa-calc --help&quot; para mais informações.</translation>
    </message>
    <message>
        <source>The lump sum on %1 comes before the first payment: it is paid with payment 1.</source>
        <translation>O pagamento avulso em %1 vem antes do primeiro pagamento: ele é pago com o pagamento 1.</translation>
    </message>
    <message numerus="yes">
        <source>Balance falls from %2 to %3 over %1 payment(s); interest paid %4 in all.</source>
        <translation>
            <numerusform>O saldo cai de %2 para %3 em %1 parcela; juros pagos: %4 no total.</numerusform>
            <numerusform>O saldo cai de %2 para %3 em %1 parcelas; juros pagos: %4 no total.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Without the extra payments the loan would take %1 payment(s).</source>
        <translation>
            <numerusform>Sem os pagamentos extras, o empréstimo levaria %1 parcela.</numerusform>
            <numerusform>Sem os pagamentos extras, o empréstimo levaria %1 parcelas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Two rate changes fall at payment %1.</source>
        <translation>Duas mudanças de taxa caem na parcela %1.</translation>
    </message>
    <message>
        <source>From payment %1 on, the interest at %2 is not below the payment: the loan is never repaid.</source>
        <translation>A partir da parcela %1, os juros a %2 não são menores que a parcela: o empréstimo nunca é quitado.</translation>
    </message>
    <message>
        <source>The rate change at payment %1 takes no effect: the loan is repaid before then.</source>
        <translation>A mudança de taxa na parcela %1 não tem efeito: o empréstimo é quitado antes disso.</translation>
    </message>
    <message>
        <source>The rate change on %1 takes no effect: the loan is repaid before then.</source>
        <translation>A mudança de taxa em %1 não tem efeito: o empréstimo é quitado antes disso.</translation>
    </message>
    <message>
        <source>The rate change on %1 takes no effect: the schedule has no payment dates.</source>
        <translation>A mudança de taxa em %1 não tem efeito: a tabela não tem datas de parcelas.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no payment for a rate change: payment 1 has the loan&apos;s own rate, and a change applies from payment 2 to 100,000.</source>
        <translation>&apos;%1&apos; não é uma parcela para uma mudança de taxa: a parcela 1 tem a taxa do próprio empréstimo, e uma mudança vale a partir das parcelas 2 a 100.000.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a payment number from 2 to 100,000 nor a real date.</source>
        <translation>&apos;%1&apos; não é um número de parcela de 2 a 100.000 nem uma data válida.</translation>
    </message>
    <message>
        <source>A rate change needs the number or the date of the payment it applies from.</source>
        <translation>Uma mudança de taxa precisa do número ou da data da parcela a partir da qual vale.</translation>
    </message>
    <message>
        <source>A rate change needs its new yearly rate.</source>
        <translation>Uma mudança de taxa precisa da sua nova taxa anual.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a yearly rate in percent, such as %2.</source>
        <translation>&quot;%1&quot; não é uma taxa anual em porcentagem, como %2.</translation>
    </message>
    <message>
        <source>There can be at most 100 rate changes.</source>
        <translation>Pode haver no máximo 100 mudanças de taxa.</translation>
    </message>
    <message>
        <source>Fees cannot be negative.</source>
        <translation>As tarifas não podem ser negativas.</translation>
    </message>
    <message>
        <source>Fees must be less than 1,000,000,000,000.</source>
        <translation>As tarifas devem ser menores que 1.000.000.000.000.</translation>
    </message>
    <message>
        <source>Rate change %1, from payment</source>
        <translation>Mudança de taxa %1, a partir da parcela</translation>
    </message>
    <message>
        <source>Rate change %1, rate</source>
        <translation>Mudança de taxa %1, taxa</translation>
    </message>
    <message>
        <source>Fee at the start</source>
        <translation>Tarifa inicial</translation>
    </message>
    <message>
        <source>Fee with every payment</source>
        <translation>Tarifa em cada parcela</translation>
    </message>
    <message>
        <source>From payment %1: %2, payment %3.</source>
        <translation>A partir do pagamento %1: %2, pagamento %3.</translation>
    </message>
    <message>
        <source>From payment %1, %2: %3, payment %4.</source>
        <translation>A partir do pagamento %1, %2: %3, pagamento %4.</translation>
    </message>
    <message>
        <source>From payment %1: %2, the payment stays.</source>
        <translation>A partir do pagamento %1: %2, o pagamento se mantém.</translation>
    </message>
    <message>
        <source>From payment %1, %2: %3, the payment stays.</source>
        <translation>A partir do pagamento %1, %2: %3, o pagamento se mantém.</translation>
    </message>
    <message>
        <source>APR %1; total cost with the fees %2.</source>
        <translation>CET %1; custo total com as tarifas %2.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>CET</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Custo total</translation>
    </message>
    <message>
        <source>none: the fee at the start is not below the loan amount</source>
        <translation>nenhum: a tarifa inicial não é menor que o valor do empréstimo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; for --rate-change is neither N=RATE nor YYYY-MM-DD=RATE</source>
        <translation>&apos;%1&apos; para --rate-change não é N=RATE nem YYYY-MM-DD=RATE</translation>
    </message>
    <message>
        <source>a rate change at a date needs the first payment&apos;s date (--start)</source>
        <translation>uma mudança de taxa em uma data requer a data da primeira parcela (--start)</translation>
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

Executa o comando Calcular da calculadora com os valores dados e imprime os seis
campos e depois a mensagem ou o erro. Os valores começam como na janela: anos
&quot;30&quot;, parcelas mensais, sem item a calcular (os anos são calculados e apagados).
Os números são lidos e escritos nos formatos da localidade do usuário.

  --period    a periodicidade (padrão monthly; biweekly = fortnightly)
  --solve     o valor a calcular
  --amount, --rate, --payment, --years
              os textos dos campos, como digitados na janela (vazio é ignorado)
  --schedule  imprime também a tabela: todas as parcelas ou um resumo por ano
  --start     a data da primeira parcela, para as datas da tabela
  --json      imprime um objeto JSON com os seis campos, os &quot;values&quot; em números,
              &quot;message&quot; e &quot;error&quot;, e o &quot;schedule&quot; quando pedido
  --csv       imprime só a tabela, em CSV (implica --schedule)
  --extra     valor extra pago com cada parcela, desde a parcela --extra-from
              (padrão 1)
  --yearly-extra
              valor extra pago uma vez por ano, na parcela --yearly-at do ano
              (de 1 ao número de parcelas do ano; padrão a última do ano)
  --lump      pagamento avulso na parcela N, ou na 1ª parcela a partir da data
              (requer --start); pode ser repetido
  --lower-payment
              os extras reduzem a parcela em vez de encurtar o prazo
              (extras requerem --schedule ou --csv; números lidos estritamente
              no formato local: 1.234,56, nunca 1e3)
  --rate-change
              uma nova taxa anual a partir de um número de parcela (2 ou
              posterior), ou da primeira parcela na data ou depois dela
              (requer --start); pode ser repetida
  --keep-payment
              a parcela se mantém numa mudança de taxa e o prazo corre até a
              quitação, em vez de uma nova parcela que o termine no prazo
              (ambas requerem --schedule ou --csv)
  --fee       uma tarifa paga no início do empréstimo
  --payment-fee
              uma tarifa paga com cada parcela (com qualquer uma delas também
              são impressos o CET e o custo total)
  --batch     lê um objeto JSON de opções por linha da entrada padrão e imprime
              uma linha JSON por objeto; opções da linha de comando são o padrão
  --version   imprime a versão
  --help      imprime este texto

Mensagens e erros vão para a saída de erro padrão, exceto com --json e --batch.
Código de saída: 0 calculado, 1 uma mensagem, 2 um erro, 64 um erro de uso.
</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About this program</source>
        <translation>Sobre este programa</translation>
    </message>
    <message>
        <source>Software page:</source>
        <translation>Programas:</translation>
    </message>
    <message>
        <source>Where you will find all my software</source>
        <translation>Onde você encontra todos os meus programas</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>To contact me</source>
        <translation>Para entrar em contato comigo</translation>
    </message>
    <message>
        <source>- Loan Calculator -</source>
        <translation>- Calculadora -</translation>
    </message>
    <message>
        <source>Freeware by Kestrin Software</source>
        <translation>Freeware da Kestrin Software</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Kestrin Software</source>
        <translation>Copyright (C) 2026 Kestrin Software</translation>
    </message>
    <message>
        <source>Philosophy page:</source>
        <translation>Filosofia:</translation>
    </message>
    <message>
        <source>Where you will find my ideas</source>
        <translation>Onde você encontra minhas ideias</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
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
        <translation>Periodicidade</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Fortnightly</source>
        <translation>Quinzenal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>Solve for:</source>
        <translation>Calcular:</translation>
    </message>
    <message>
        <source>Loan &amp;Amount</source>
        <translation>&amp;Valor emprestado</translation>
    </message>
    <message>
        <source>Interest &amp;Rate</source>
        <translation>&amp;Taxa de juros</translation>
    </message>
    <message>
        <source>Monthly &amp;Payment</source>
        <translation>&amp;Parcela mensal</translation>
    </message>
    <message>
        <source>Number of &amp;Years</source>
        <translation>Número de &amp;anos</translation>
    </message>
    <message>
        <source>eg. 10 = 10%</source>
        <translation>ex.: 10 = 10%</translation>
    </message>
    <message>
        <source>Total paid</source>
        <translation>Total pago</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Juros pagos</translation>
    </message>
    <message>
        <source>Quit this program</source>
        <translation>Sair do programa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Clear all entries</source>
        <translation>Limpar todos os campos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>About this program</source>
        <translation>Sobre este programa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Calculate the selected item</source>
        <translation>Calcular o item selecionado</translation>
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
        <translation>Plimsa, uma calculadora de empréstimos: escolha a periodicidade das parcelas e o que calcular, digite os outros três valores e clique em Calcular.</translation>
    </message>
</context>
<context>
    <name>plimsa::ExtraPaymentsPanel</name>
    <message>
        <source>E&amp;xtra payments</source>
        <translation>Pagamentos e&amp;xtras</translation>
    </message>
    <message>
        <source>last</source>
        <translation>última</translation>
    </message>
    <message>
        <source>With every payme&amp;nt:</source>
        <translation>A cada &amp;parcela:</translation>
    </message>
    <message>
        <source>Extra amount with every payment</source>
        <translation>Valor extra a cada parcela</translation>
    </message>
    <message>
        <source>fr&amp;om payment:</source>
        <translation>a partir da parc&amp;ela:</translation>
    </message>
    <message>
        <source>First payment with the extra amount</source>
        <translation>Primeira parcela com o valor extra</translation>
    </message>
    <message>
        <source>Once a yea&amp;r:</source>
        <translation>Uma vez por a&amp;no:</translation>
    </message>
    <message>
        <source>Extra amount once a year</source>
        <translation>Valor extra uma vez por ano</translation>
    </message>
    <message>
        <source>a&amp;t payment of the year:</source>
        <translation>na parcela d&amp;o ano:</translation>
    </message>
    <message>
        <source>Payment of the year with the yearly extra amount</source>
        <translation>Parcela do ano com o valor extra anual</translation>
    </message>
    <message>
        <source>S&amp;horten the term</source>
        <translation>Reduzir o pra&amp;zo</translation>
    </message>
    <message>
        <source>Lo&amp;wer the payment</source>
        <translation>Reduzir a parce&amp;la</translation>
    </message>
    <message>
        <source>At payment or date</source>
        <translation>Parcela ou data</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Lump s&amp;ums:</source>
        <translation>Pagamentos a&amp;vulsos:</translation>
    </message>
    <message>
        <source>Lump sums</source>
        <translation>Pagamentos avulsos</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Remo&amp;ve</source>
        <translation>Re&amp;mover</translation>
    </message>
    <message>
        <source>A payment number (%1) or a date (%2); an amount such as %3. Paste two columns to add many.</source>
        <translation>Um número de pagamento (%1) ou uma data (%2); um valor como %3. Cole duas colunas para adicionar muitos.</translation>
    </message>
    <message>
        <source>The list holds at most %1 lump sums; pasted lines left out: %2.</source>
        <translation>A lista comporta no máximo %1 pagamentos avulsos; linhas coladas deixadas de fora: %2.</translation>
    </message>
</context>
<context>
    <name>plimsa::LoanChangesPanel</name>
    <message>
        <source>Rate chan&amp;ges and fees</source>
        <translation>Mudan&amp;ças de taxa e tarifas</translation>
    </message>
    <message>
        <source>Ad&amp;just the payment</source>
        <translation>A&amp;justar a parcela</translation>
    </message>
    <message>
        <source>&amp;Keep the payment</source>
        <translation>Manter a parcela i&amp;gual</translation>
    </message>
    <message>
        <source>Fee at the &amp;beginning:</source>
        <translation>Tarifa de a&amp;bertura:</translation>
    </message>
    <message>
        <source>Fee at the start</source>
        <translation>Tarifa inicial</translation>
    </message>
    <message>
        <source>Fee w&amp;ith every payment:</source>
        <translation>Tarifa em cada parcela:</translation>
    </message>
    <message>
        <source>Fee with every payment</source>
        <translation>Tarifa em cada parcela</translation>
    </message>
    <message>
        <source>From payment or date</source>
        <translation>A partir da parcela ou data</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Nova taxa</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Mudanças de taxa</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Incl&amp;uir</translation>
    </message>
    <message>
        <source>Add a rate change</source>
        <translation>Incluir uma mudança de taxa</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove the selected rate changes</source>
        <translation>Remover as mudanças de taxa selecionadas</translation>
    </message>
    <message>
        <source>A payment number from 2 (%1) or a date (%2); a yearly rate such as %3.</source>
        <translation>Um número de parcela a partir de 2 (%1) ou uma data (%2); uma taxa anual como %3.</translation>
    </message>
    <message>
        <source>Until this is corrected, the table and the chart show the loan without the rate changes and fees.</source>
        <translation>Até que isso seja corrigido, a tabela e o gráfico mostram o empréstimo sem as mudanças de taxa e as tarifas.</translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleChart</name>
    <message>
        <source>Balance without extra payments</source>
        <translation>Saldo sem pagamentos extras</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Interest paid</source>
        <translation>Juros pagos</translation>
    </message>
    <message>
        <source>Principal paid</source>
        <translation>Amortização paga</translation>
    </message>
    <message>
        <source>Chart of the balance, the interest and the principal over time</source>
        <translation>Gráfico do saldo, dos juros e da amortização ao longo do tempo</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Anos</translation>
    </message>
    <message>
        <source>Before the first payment</source>
        <translation>Antes da primeira parcela</translation>
    </message>
    <message>
        <source>After payment %1 (year %2)</source>
        <translation>Após a parcela %1 (ano %2)</translation>
    </message>
    <message>
        <source>%1
Balance: %2
Interest paid: %3
Principal paid: %4</source>
        <translation>%1
Saldo: %2
Juros pagos: %3
Amortização paga: %4</translation>
    </message>
    <message>
        <source>
Balance without extra payments: %1</source>
        <translation>
Saldo sem pagamentos extras: %1</translation>
    </message>
    <message>
        <source>%1 from payment %2</source>
        <translation>%1 a partir da parcela %2</translation>
    </message>
    <message>
        <source>Dotted vertical lines mark the rate changes: %1.</source>
        <translation>Linhas verticais pontilhadas marcam as mudanças de taxa: %1.</translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleOpener</name>
    <message>
        <source>Payment schedule...</source>
        <translation>Tabela de amortização...</translation>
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
        <translation>Tabela de amortização</translation>
    </message>
</context>
<context>
    <name>plimsa::ScheduleWindow</name>
    <message numerus="yes">
        <source>weekly</source>
        <translation>
            <numerusform>semanal</numerusform>
            <numerusform>semanais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>fortnightly</source>
        <translation>
            <numerusform>quinzenal</numerusform>
            <numerusform>quinzenais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>monthly</source>
        <translation>
            <numerusform>mensal</numerusform>
            <numerusform>mensais</numerusform>
        </translation>
    </message>
    <message>
        <source>Payment schedule — %1</source>
        <translation>Tabela de amortização — %1</translation>
    </message>
    <message>
        <source>&amp;Every payment</source>
        <translation>&amp;Todas as parcelas</translation>
    </message>
    <message>
        <source>&amp;Yearly summary</source>
        <translation>&amp;Resumo anual</translation>
    </message>
    <message>
        <source>&amp;First payment date:</source>
        <translation>&amp;Data da primeira parcela:</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Sem data</translation>
    </message>
    <message>
        <source>First payment date</source>
        <translation>Data da primeira parcela</translation>
    </message>
    <message>
        <source>Payment schedule table</source>
        <translation>Tabela de amortização</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Salvar como CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>, the last %1</source>
        <translation>, a última de %1</translation>
    </message>
    <message>
        <source>; total paid %1, interest %2</source>
        <translation>; total pago %1, juros %2</translation>
    </message>
    <message>
        <source>payment-schedule.csv</source>
        <translation>tabela-de-amortizacao.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Printing page %1 of %2</source>
        <translation>Imprimindo página %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 at %2% a year: %3 %4 payment(s), falling from %5 to %6</source>
        <translation>
            <numerusform>%1 a %2% ao ano: %3 parcela %4, caindo de %5 para %6</numerusform>
            <numerusform>%1 a %2% ao ano: %3 parcelas %4, caindo de %5 para %6</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 at %2% a year: %3 %4 payment(s) of %5</source>
        <translation>
            <numerusform>%1 a %2% ao ano: %3 parcela %4 de %5</numerusform>
            <numerusform>%1 a %2% ao ano: %3 parcelas %4 de %5</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>plimsa::TAboutForm</name>
    <message>
        <source>1. Select the item you want to calculate by<byte value="xd"/>clicking on the appropriate radio button.<byte value="xd"/><byte value="xd"/>2. Enter the other three values.<byte value="xd"/><byte value="xd"/>3. Click on the &quot;Calculate&quot; button.<byte value="xd"/><byte value="xd"/>Note: Every effort has been made to make<byte value="xd"/>calculations as accurate as possible, but<byte value="xd"/>this freeware program comes with no<byte value="xd"/>guarantee as to the accuracy of its results.</source>
        <translation>1. Selecione o item que deseja calcular<byte value="xd"/>clicando no botão de opção correspondente.<byte value="xd"/><byte value="xd"/>2. Digite os outros três valores.<byte value="xd"/><byte value="xd"/>3. Clique no botão &quot;Calcular&quot;.<byte value="xd"/><byte value="xd"/>Nota: Foi feito todo o esforço para que os<byte value="xd"/>cálculos sejam tão precisos quanto possível,<byte value="xd"/>mas este programa gratuito não oferece<byte value="xd"/>garantia quanto à precisão dos resultados.</translation>
    </message>
</context>
<context>
    <name>plimsa::TForm1</name>
    <message>
        <source>loan amount</source>
        <translation>o valor do empréstimo</translation>
    </message>
    <message>
        <source>interest rate</source>
        <translation>a taxa de juros</translation>
    </message>
    <message>
        <source>payment</source>
        <translation>a parcela</translation>
    </message>
    <message>
        <source>number of years</source>
        <translation>o número de anos</translation>
    </message>
</context>
<context>
    <name>plimsa::TUpDown</name>
    <message>
        <source>Change %1</source>
        <translation>Alterar %1</translation>
    </message>
    <message>
        <source>Steps the %1 up or down</source>
        <translation>Aumenta ou diminui %1 passo a passo</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Aumentar %1</translation>
    </message>
    <message>
        <source>Makes the %1 one step bigger</source>
        <translation>Aumenta %1 em um passo</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <translation>Diminuir %1</translation>
    </message>
    <message>
        <source>Makes the %1 one step smaller</source>
        <translation>Diminui %1 em um passo</translation>
    </message>
</context>
</TS>
