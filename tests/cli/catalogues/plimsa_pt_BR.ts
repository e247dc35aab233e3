<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A second test language, named with its territory as only it is shipped (tests/cli). -->
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Plimsa</name>
    <message>
        <source>Loan Amount</source>
        <translation>Valor do empréstimo</translation>
    </message>
</context>
</TS>
