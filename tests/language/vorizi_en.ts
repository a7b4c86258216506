<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>TLotF</name>
    <message>
        <source>&amp;Konec</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
</TS>
