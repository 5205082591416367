/*
 * Turns a database column name into a readable Portuguese caption. The name loses its prefix and
 * trailing digits, is looked up whole, and only when that finds nothing is it joined, split into
 * words and translated word by word. The digits taken off at the start are put back at the end on
 * both paths. The two lookup tables are built on first use and never change afterwards.
 */
#include "data/plain_caption.h"

#include <QHash>
#include <QStringList>

namespace {

// Whole names that the word rules below would not get right.
const QHash<QString, QString>& wholeNames() {
    // Keys must be lower case, without underscores or trailing digits, because plainCaption strips
    // those before looking here; a key written otherwise would never match. These entries win over
    // the word rules: "CdMem" gives "Membro", where the words alone would give "Cód. Mem".
    static const QHash<QString, QString> names = {
        {QStringLiteral("cod"), QStringLiteral("Código")},
        {QStringLiteral("cdmem"), QStringLiteral("Membro")},
        {QStringLiteral("codmem"), QStringLiteral("Membro")},
        {QStringLiteral("cddoador"), QStringLiteral("Código")},
        {QStringLiteral("reg"), QStringLiteral("Registro")},
        {QStringLiteral("uf"), QStringLiteral("UF")},
        {QStringLiteral("cep"), QStringLiteral("CEP")},
        {QStringLiteral("cpf"), QStringLiteral("CPF")},
        {QStringLiteral("rg"), QStringLiteral("RG")},
        {QStringLiteral("cnpj"), QStringLiteral("CNPJ")},
        {QStringLiteral("homepage"), QStringLiteral("Página na Internet")},
        {QStringLiteral("email"), QStringLiteral("E-mail")},
        {QStringLiteral("porcent"), QStringLiteral("%")},
        {QStringLiteral("vrcred"), QStringLiteral("Créditos")},
        {QStringLiteral("vrdeb"), QStringLiteral("Débitos")},
        {QStringLiteral("saldoini"), QStringLiteral("Saldo Inicial")},
        {QStringLiteral("saldofim"), QStringLiteral("Saldo Final")},
        {QStringLiteral("transcred"), QStringLiteral("Trans. Cred.")},
        {QStringLiteral("transdebi"), QStringLiteral("Trans. Debi.")},
        {QStringLiteral("mesref"), QStringLiteral("Mês Ref.")},
        {QStringLiteral("mesperiodo"), QStringLiteral("Mês")},
        {QStringLiteral("funcaoprin"), QStringLiteral("Função Principal")},
        {QStringLiteral("funcaosec"), QStringLiteral("Função Secundária")},
        {QStringLiteral("situecles"), QStringLiteral("Situação Eclesiástica")},
        {QStringLiteral("diaaniv"), QStringLiteral("Dia Aniversário")},
        {QStringLiteral("apresentadopor"), QStringLiteral("Apresentado por")},
    };
    return names;
}

// Words of column names, as they are written in Portuguese.
const QHash<QString, QString>& words() {
    // Keys are single words in lower case without accents, matched after splitWords has cut the
    // name. The values carry their final capitals and accents and are used exactly as written.
    static const QHash<QString, QString> table = {
        {QStringLiteral("admissao"), QStringLiteral("Admissão")},
        {QStringLiteral("agencia"), QStringLiteral("Agência")},
        {QStringLiteral("aniv"), QStringLiteral("Aniversário")},
        {QStringLiteral("cad"), QStringLiteral("Cadastro")},
        {QStringLiteral("cd"), QStringLiteral("Cód.")},
        {QStringLiteral("celula"), QStringLiteral("Célula")},
        {QStringLiteral("codigo"), QStringLiteral("Código")},
        {QStringLiteral("comemoracao"), QStringLiteral("Comemoração")},
        {QStringLiteral("congregacao"), QStringLiteral("Congregação")},
        {QStringLiteral("consag"), QStringLiteral("Consagração")},
        {QStringLiteral("credito"), QStringLiteral("Crédito")},
        {QStringLiteral("creditos"), QStringLiteral("Créditos")},
        {QStringLiteral("debito"), QStringLiteral("Débito")},
        {QStringLiteral("debitos"), QStringLiteral("Débitos")},
        {QStringLiteral("descricao"), QStringLiteral("Descrição")},
        {QStringLiteral("endereco"), QStringLiteral("Endereço")},
        {QStringLiteral("exclusao"), QStringLiteral("Exclusão")},
        {QStringLiteral("familia"), QStringLiteral("Família")},
        {QStringLiteral("fim"), QStringLiteral("Final")},
        {QStringLiteral("funcao"), QStringLiteral("Função")},
        {QStringLiteral("historico"), QStringLiteral("Histórico")},
        {QStringLiteral("ini"), QStringLiteral("Inicial")},
        {QStringLiteral("inicio"), QStringLiteral("Início")},
        {QStringLiteral("lancamento"), QStringLiteral("Lançamento")},
        {QStringLiteral("lider"), QStringLiteral("Líder")},
        {QStringLiteral("mes"), QStringLiteral("Mês")},
        {QStringLiteral("ministerio"), QStringLiteral("Ministério")},
        {QStringLiteral("nasc"), QStringLiteral("Nasc.")},
        {QStringLiteral("nr"), QStringLiteral("Nº")},
        {QStringLiteral("numero"), QStringLiteral("Número")},
        {QStringLiteral("observacao"), QStringLiteral("Observação")},
        {QStringLiteral("ped"), QStringLiteral("Pedido")},
        {QStringLiteral("pgto"), QStringLiteral("Pgto.")},
        {QStringLiteral("referencia"), QStringLiteral("Referência")},
        {QStringLiteral("saidas"), QStringLiteral("Saídas")},
        {QStringLiteral("servicos"), QStringLiteral("Serviços")},
        {QStringLiteral("situacao"), QStringLiteral("Situação")},
        {QStringLiteral("titulo"), QStringLiteral("Título")},
        {QStringLiteral("vcto"), QStringLiteral("Vcto.")},
    };
    return table;
}

// "DataNascimento1" → "Data", "Nascimento", "1".
QStringList splitWords(const QString& name) {
    QStringList out;
    QString word;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // A word starts at a capital that follows a small letter, or where letters and digits
        // meet. A run of capitals therefore stays together: "CPFNumero" is one word, while
        // "Rua2Casa" gives "Rua", "2", "Casa". The test on an empty word comes first because
        // back() needs at least one character.
        const bool startsWord = !word.isEmpty() && ((c.isUpper() && word.back().isLower()) ||
                                                    (c.isDigit() != word.back().isDigit()));
        if (startsWord) {
            out << word;
            word.clear();
        }
        word += c;
    }
    if (!word.isEmpty())
        out << word;
    return out;
}

}  // namespace

QString plainCaption(const QString& columnName) {
    // An empty name also comes back unchanged.
    if (columnName.isEmpty() || columnName.contains(QLatin1Char(' ')))
        return columnName;
    QString name = columnName;
    // A calculated column ("k_Saldo"), a looked-up one ("Doa_dor", "U_F").
    if (name.startsWith(QLatin1String("k_"), Qt::CaseInsensitive))
        name = name.mid(2);
    QString trailingDigits;
    // Digits are taken from the end, so each is prepended to keep their order: "Fone12" leaves
    // "Fone" and "12". Doing this before the lookup lets one entry serve numbered columns too, as
    // "Cod2" finds "cod" and gives "Código 2".
    while (!name.isEmpty() && name.back().isDigit()) {
        trailingDigits.prepend(name.back());
        name.chop(1);
    }
    // The whole-name lookup ignores underscores, so "U_F" finds "uf". This is done on a copy
    // because the underscores in name are still needed below to tell separate words from cut ones.
    QString joined = name;
    joined.remove(QLatin1Char('_'));
    const QString whole = wholeNames().value(joined.toLower());
    const auto withDigits = [&trailingDigits](const QString& caption) {
        return trailingDigits.isEmpty() ? caption : caption + QLatin1Char(' ') + trailingDigits;
    };
    // A missing key yields an empty string, which can stand for "not found" because no entry has
    // an empty caption.
    if (!whole.isEmpty())
        return withDigits(whole);

    // "Data_Inicio" keeps its two words; "Bair_ro" is one word cut in two.
    QStringList parts;
    // Skipping empty parts drops doubled or outer underscores and guarantees that front() has a
    // character to read.
    for (const QString& piece : name.split(QLatin1Char('_'), Qt::SkipEmptyParts)) {
        // A small first letter marks a continuation. Names wholly in small letters are therefore
        // joined as well: "data_inicio" becomes one word and ends as "Datainicio". Joining has to
        // come before the word lookup, so that "Ende_reco" is looked up as "endereco" and gives
        // "Endereço".
        const bool continues = !parts.isEmpty() && piece.front().isLower();
        if (continues)
            parts.last() += piece;
        else
            parts << piece;
    }
    QStringList out;
    for (const QString& part : parts)
        for (const QString& word : splitWords(part)) {
            // "DataInicio" shows both cases: "Data" has no entry and is kept, "Inicio" becomes
            // "Início".
            const QString written = words().value(word.toLower());
            // An unknown word gets a capital only when it opens the caption; later ones keep their
            // own case, so "Rua2casa" gives "Rua 2 casa".
            if (!written.isEmpty())
                out << written;
            else if (out.isEmpty())
                out << word.front().toUpper() + word.mid(1);
            else
                out << word;
        }
    // "Data_Nasc2" arrives here as "Data" and "Nasc.", and leaves as "Data Nasc. 2".
    return withDigits(out.join(QLatin1Char(' ')));
}
