#include "correspondence/introduction_letter.h"

#include "correspondence/letter_report.h"
#include "database/tab.h"

#include "report/flowing_text_report.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/long_list_combo.h"
#include "ui/picture_file.h"
#include "ui/rich_text_editor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

TFCartaApres::TFCartaApres(TTab& tab, QWidget* parent)
    : LetterScreen(tab, QStringLiteral("CartaApresen"), parent),
      members_(new Dataset(tab.db(), this)) {
    setObjectName(QStringLiteral("FCartaApres"));
    setWindowTitle(QStringLiteral("Carta de Apresentação"));
    addTool(QStringLiteral("Imprimir"), [this] { ToolImprimirClick(); });
    addCopyTool([this] { return document(); }, [this] { return CmbNome->currentText(); });
    addTool(QStringLiteral("Enviar por E-mail"), [this] { ToolEnviarEmailClick(); });
    addTool(
        QStringLiteral("Sair"), [this] { close(); }, false);

    // The picker reads the numbers and names of the current members; the
    // letter reads the one member chosen.
    Dataset names(tab.db());
    names.sql().setLines({QStringLiteral("Select Registro, Nome"), QStringLiteral("From Membros"),
                          QStringLiteral("Where CdSituEcl1 = ?"), QStringLiteral("Order by Nome")});
    names.setParams({1});
    attempt([&names] { names.open(); });
    members_->sql().setLines({QStringLiteral("Select Registro, Nome, Endereco, CdBairro, CdCidade, "
                                             "Fone, CPF, Identidade, DataAdmissao, Foto"),
                              QStringLiteral("From Membros"),
                              QStringLiteral("Where Registro = ?")});
    members_->setParams({0});
    members_->addKeyLookup(QStringLiteral("Cida_de"), QStringLiteral("CdCidade"),
                           QStringLiteral("Cidade"), QStringLiteral("Cod"), QStringLiteral("Nome"));
    members_->addKeyLookup(QStringLiteral("U_F"), QStringLiteral("CdCidade"),
                           QStringLiteral("Cidade"), QStringLiteral("Cod"), QStringLiteral("UF"));

    // Wide and short: the member and the template's salutation beside the
    // photo and the template codes, the text taking the height that is left,
    // the three signature choices side by side under it.
    QWidget* page = addPage(QStringLiteral("Carta"));
    auto* grid = new QGridLayout;
    static_cast<QBoxLayout*>(page->layout())->addLayout(grid, 1);
    CmbNome = new QComboBox(page);
    CmbNome->setObjectName(QStringLiteral("CmbNome"));
    const int registro = names.fieldIndex(QStringLiteral("Registro"));
    const int nome = names.fieldIndex(QStringLiteral("Nome"));
    for (int row = 0; row < names.recordCount(); ++row)
        CmbNome->addItem(names.displayTextAt(row, nome), names.valueAt(row, registro));
    sizeForLongList(*CmbNome);
    CmbNome->setCurrentIndex(-1);
    ImgFoto = new QLabel(page);
    ImgFoto->setObjectName(QStringLiteral("ImgFoto"));
    ImgFoto->setFixedSize(90, 110);
    ImgFoto->setFrameShape(QFrame::Box);
    grid->addWidget(ImgFoto, 0, 0, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Nome"), page), 0, 1);
    grid->addWidget(CmbNome, 0, 2);
    connect(CmbNome, &QComboBox::currentIndexChanged, this, &TFCartaApres::CmbNomeChange);

    auto* greeting = new DbLineEdit(page);
    greeting->setObjectName(QStringLiteral("Saudacao"));
    greeting->bind(letters(), QStringLiteral("Saudacao"));
    grid->addWidget(new QLabel(QStringLiteral("Saudação"), page), 1, 1);
    grid->addWidget(greeting, 1, 2);
    auto* text = new RichTextEditor(page);
    text->setObjectName(QStringLiteral("Text"));
    text->bind(letters(), QStringLiteral("Text"));
    text->setMinimumHeight(150);
    grid->addWidget(new QLabel(QStringLiteral("Texto"), page), 2, 1, Qt::AlignTop);
    grid->addWidget(text, 2, 2, 1, 2);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(2, 1);

    auto* signatureRow = new QHBoxLayout;
    grid->addLayout(signatureRow, 3, 0, 1, 4);
    const QString signatures = QStringLiteral(" Assinaturas ");
    const auto choices = [&](const QStringList& items) {
        QGroupBox* frame = nullptr;
        QButtonGroup* group = addChoices(page, signatures, items, 0, &frame);
        formOf(page)->takeRow(frame);
        signatureRow->addWidget(frame);
        return group;
    };
    GrpPastor = choices({"Pastor", "Pastora", "Nenhum"});
    GrpSecretario = choices({"Secretario", "Secretaria", "Nenhum"});
    GrpTesoureiro = choices({"Tesoureiro", "Tesoureira", "Nenhum"});
    DbGrid* codes = addList(page, {QStringLiteral("Cod")});
    page->layout()->removeWidget(codes);
    codes->setFixedSize(120, 110);
    grid->addWidget(codes, 0, 3, 2, 1);
    setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                 DbNavigator::Edit | DbNavigator::Post | DbNavigator::Cancel);
    openLetters(QStringLiteral("Cod"));
    resize(sizeHint());
}

QString TFCartaApres::noMemberMessage() {
    return QStringLiteral("Ops! Para Qual Membro ?");
}

bool TFCartaApres::readChosenMember() {
    const QVariant key = CmbNome->currentData();
    if (members_->isOpen() && !members_->isEmpty() &&
        members_->value(QStringLiteral("Registro")) == key)
        return true;
    members_->setParams({key});
    return attempt([this] { members_->open(); }) && !members_->isEmpty();
}

void TFCartaApres::CmbNomeChange() {
    if (CmbNome->currentIndex() < 0 || !readChosenMember()) {
        ImgFoto->clear();
        return;
    }
    // A member without a photo, or one whose file is gone, shows a blank place.
    ImgFoto->setPixmap(QPixmap::fromImage(
        PictureFile::loadFitted(members_->text(QStringLiteral("Foto")), ImgFoto->size())));
}

// A null document needs no further message here, since document() has already told the user and
// put the focus on the names.
void TFCartaApres::ToolImprimirClick() {
    // Not modal in the old program; the preview returns to the screen.
    if (auto doc = document())
        desktop().preview(*doc, this);
}

std::unique_ptr<PrintableDocument> TFCartaApres::document() {
    if (CmbNome->currentIndex() < 0) {
        desktop().information(noMemberMessage(), QString(), this);
        CmbNome->setFocus();
        return nullptr;
    }
    if (!readChosenMember())
        return nullptr;
    const LetterChurch church = letterChurch(*tab().TbOrvel);
    auto doc = letterDocument(QStringLiteral("Carta de Apresentação"), church, true);
    const double width = doc->report().contentWidth();

    const QDateTime now = QDateTime::currentDateTime();
    const QString place =
        church.church.cidade + QStringLiteral(" - ") + church.church.uf + QStringLiteral(", ") +
        QLocale(QLocale::Portuguese, QLocale::Brazil).toString(now, "dd/MM/yyyy hh:mm");
    Band& top = doc->beforeText();
    top.add(ReportItem::text(QStringLiteral("Carta de Apresentação"), QRectF(0, 2, width, 9))
                .fontSize(15)
                .bold()
                .aligned(Qt::AlignHCenter | Qt::AlignVCenter));
    top.add(
        ReportItem::pictureField(QStringLiteral("Foto"), QRectF(0, 14, 26, 32)).keepingAspect());
    const QList<QPair<QString, QString>> memberLines = {
        {"Nome:", "Nome"},         {"End.:", "Endereco"},
        {"Municipio:", "Cida_de"}, {"UF:", "U_F"},
        {"CPF:", "CPF"},           {"RG:", "Identidade"},
        {"Fone:", "Fone"},         {"Data Admissão:", "DataAdmissao"}};
    // "Campinas - SP, 21/12/2026 10:15" at the right of the first line.
    constexpr double kPlaceWidth = 52;
    double y = 14;
    for (const auto& [caption, field] : memberLines) {
        // The first line's value ends before the place and date at the right.
        const double valueWidth = y < 14 + 5 ? width - kPlaceWidth - 2 - (30 + 28) : 80;
        addLabelled(
            top, 30, y, caption, 28, field, valueWidth,
            field == QLatin1String("DataAdmissao") ? QStringLiteral("dd/MM/yyyy") : QString());
        y += 4.6;
    }
    top.add(ReportItem::text(place, QRectF(width - kPlaceWidth, 14, kPlaceWidth, 5))
                .fontSize(9)
                .aligned(Qt::AlignRight | Qt::AlignVCenter));
    top.add(ReportItem::field(QStringLiteral("Saudacao"), QRectF(0, y + 4, width, 6)).fontSize(11));
    top.setHeight(y + 12);

    // Three columns; "Nenhum" leaves its column blank.
    Band& foot = doc->afterText();
    const double column = width / 3;
    const auto sign = [&](int index, QButtonGroup* group, const QString& name,
                          const QStringList& titles, const QString& phone) {
        const int chosen = choice(group);
        if (chosen < 0 || chosen >= titles.size())
            return;
        addSignature(foot, QRectF(index * column, 14, column, 20), name, titles[chosen], phone);
    };
    const bool titled = !church.funPst.isEmpty();
    sign(0, GrpPastor, church.pastor,
         {titled ? church.funPst : QStringLiteral("Pastor"),
          titled ? church.funPst : QStringLiteral("Pastora")},
         church.fonePst);
    sign(1, GrpSecretario, church.secretario, {"Secretario", "Secretaria"}, church.foneSecr);
    sign(2, GrpTesoureiro, church.tesoureiro, {"Tesoureiro", "Tesoureira"}, church.foneTes);
    foot.setHeight(36);

    QVariantMap row;
    for (const QString& field : members_->fieldNames())
        row.insert(field, members_->value(field));
    row.insert(QStringLiteral("Saudacao"), letters()->value(QStringLiteral("Saudacao")));
    row.insert(QStringLiteral("Text"), letters()->value(QStringLiteral("Text")));
    doc->setText(0, width, QFont(QStringLiteral("Arial"), 11));
    doc->setRows({row}, QStringLiteral("Text"));
    return doc;
}
