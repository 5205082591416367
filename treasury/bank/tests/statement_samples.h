#pragma once

#include <QByteArray>
#include <QString>

// Statements as Brazilian banks write them, for the import tests.
namespace banktest {

// OFX 1 (SGML, tags left open) in Windows-1252, as most banks export it:
// a deposit with accents in its memo, a fee, and a line of April.
inline QByteArray sgmlOfx() {
    QByteArray head =
        "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\n"
        "CHARSET:1252\r\nCOMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n"
        "<OFX>\r\n<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS>"
        "<DTSERVER>20240331120000[-3:BRT]<LANGUAGE>POR</SONRS></SIGNONMSGSRSV1>\r\n"
        "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STMTRS><CURDEF>BRL<BANKACCTFROM><BANKID>001"
        "<ACCTID>45678-9<ACCTTYPE>CHECKING</BANKACCTFROM>\r\n<BANKTRANLIST>"
        "<DTSTART>20240301<DTEND>20240331\r\n"
        "<STMTTRN>\r\n<TRNTYPE>CREDIT\r\n<DTPOSTED>20240305120000[-3:BRT]\r\n<TRNAMT>1500.00\r\n"
        "<FITID>2024030501\r\n<CHECKNUM>000101\r\n<MEMO>DEP";
    head += char(0xD3);  // Ó
    head += "SITO D";
    head += char(0xCD);  // Í
    head +=
        "ZIMO &amp; OFERTAS\r\n</STMTTRN>\r\n"
        "<STMTTRN>\r\n<TRNTYPE>DEBIT\r\n<DTPOSTED>20240310\r\n<TRNAMT>-12.50\r\n"
        "<FITID>2024031002\r\n<MEMO>TARIFA PACOTE SERVI";
    head += char(0xC7);  // Ç
    head +=
        "OS\r\n</STMTTRN>\r\n"
        "<STMTTRN>\r\n<TRNTYPE>CREDIT\r\n<DTPOSTED>20240402\r\n<TRNAMT>99.90\r\n"
        "<FITID>2024040203\r\n<MEMO>PIX RECEBIDO\r\n</STMTTRN>\r\n"
        "</BANKTRANLIST><LEDGERBAL><BALAMT>1487.50<DTASOF>20240331</LEDGERBAL>"
        "</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\r\n";
    return head;
}

// OFX 2 (XML, UTF-8), elements closed.
inline QByteArray xmlOfx() {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
               "<?OFX OFXHEADER=\"200\" VERSION=\"211\" SECURITY=\"NONE\"?>\n"
               "<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><BANKTRANLIST>\n"
               "<STMTTRN><TRNTYPE>CREDIT</TRNTYPE><DTPOSTED>20240307</DTPOSTED>"
               "<TRNAMT>250,75</TRNAMT><FITID>X1</FITID><NAME>Oferta missionária</NAME>"
               "</STMTTRN>\n"
               "<STMTTRN><TRNTYPE>DEBIT</TRNTYPE><DTPOSTED>20240308</DTPOSTED>"
               "<TRNAMT>-1.234,56</TRNAMT><FITID>X2</FITID><MEMO>Conta de água &#233; luz</MEMO>"
               "</STMTTRN>\n"
               "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n")
        .toUtf8();
}

// A CSV export: a heading, the same offering twice on one day, a debit.
inline QByteArray csvStatement() {
    return QStringLiteral(
               "Data;Histórico;Valor\n"
               "05/03/2024;\"Depósito; envelope\";100,00\n"
               "05/03/2024;\"Depósito; envelope\";100,00\n"
               "12/03/2024;Tarifa bancária;-8,90\n"
               "\n")
        .toUtf8();
}

}  // namespace banktest
