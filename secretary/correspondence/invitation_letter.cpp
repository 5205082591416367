#include "correspondence/invitation_letter.h"

#include "correspondence/letter_report.h"
#include "correspondence/windows_color.h"
#include "database/tab.h"

#include "report/flowing_text_report.h"
#include "report/report.h"
#include "report/report_source.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_rich_edit.h"
#include "ui/rich_text_editor.h"
#include "ui/rich_text_value.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

// The stored word decides the side; an empty or unknown value gives left, as "taLeftJustify" does.
Qt::Alignment alignmentOf(const QString& stored) {
    if (stored == QLatin1String("taCenter"))
        return Qt::AlignHCenter;
    if (stored == QLatin1String("taRightJustify"))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

// An empty name gives Arial. A size that is null, not a number, zero or negative gives 10, since a
// font needs a positive point size. These match the values afterNewRow() stores.
QFont fontOf(const Dataset& ds, const QString& name, const QString& size) {
    QFont font(ds.text(name).isEmpty() ? QStringLiteral("Arial") : ds.text(name));
    font.setPointSize(ds.value(size).toInt() > 0 ? ds.value(size).toInt() : 10);
    return font;
}

// One copy of the invitation in a band: the heading centred, the body below.
void addCopy(Band& band, double top, double width, double bodyHeight, const QFont& headFont,
             const QColor& headColor, const QFont& bodyFont, const QColor& bodyColor) {
    // The height of the heading grows with its font: 0.6 for each point plus 4, so 10 points give
    // 10. This needs a font set in points, as fontOf() makes it.
    band.add(ReportItem::field(QStringLiteral("Cabecalho"),
                               QRectF(0, top, width, headFont.pointSizeF() * 0.6 + 4))
                 .withFont(headFont)
                 .withPen(0.2, headColor)
                 .aligned(Qt::AlignHCenter | Qt::AlignVCenter));
    // Starts 2 below the heading: with 10 points, at top + 12. A larger heading therefore pushes
    // the whole body down, as its height stays the same.
    band.add(ReportItem::richTextField(
                 QStringLiteral("Corpo"),
                 QRectF(0, top + headFont.pointSizeF() * 0.6 + 6, width, bodyHeight))
                 .withFont(bodyFont)
                 .withPen(0.2, bodyColor));
}

}  // namespace

TFCartaConvite::TFCartaConvite(TTab& tab, QWidget* parent)
    : LetterScreen(tab, QStringLiteral("CartaConvite"), parent) {
    setObjectName(QStringLiteral("FCartaConvite"));
    setWindowTitle(QStringLiteral("Carta Convite"));
    // The action does nothing itself; its button opens the menu at once, through InstantPopup
    // below.
    QAction* fonte = addTool(
        QStringLiteral("Fonte"), [] {}, false);
    fonte->setMenu(formatMenu());
    if (auto* button = qobject_cast<QToolButton*>(toolBar()->widgetForAction(fonte)))
        button->setPopupMode(QToolButton::InstantPopup);
    addTool(QStringLiteral("Visualizar"), [this] { ToolVisualizarClick(); });
    addCopyTool(
        [this]() -> std::unique_ptr<PrintableDocument> {
            // document() reads the current record without testing for one, so an empty set has to
            // be caught here.
            return letters()->isEmpty() ? nullptr : document();
        },
        [this] { return letters()->text(QStringLiteral("Cabecalho")); });
    addTool(
        QStringLiteral("Sair"), [this] { close(); }, false);

    QWidget* page = addPage(QStringLiteral("Convite"));
    EdCabecalho = addText(page, QStringLiteral("Cabecalho"), QStringLiteral("Cabecalho"));
    EdTexto = addRichText(page, QStringLiteral("Texto"), QStringLiteral("Texto"));
    // The custom policy replaces the editors' usual context menu with the format menu. Both
    // editors get the whole menu, so the body can also be formatted from the heading.
    for (QWidget* edit :
         {static_cast<QWidget*>(EdCabecalho), static_cast<QWidget*>(EdTexto->edit())}) {
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(edit, &QWidget::customContextMenuRequested, this,
                [this, edit](const QPoint& at) { formatMenu()->popup(edit->mapToGlobal(at)); });
    }
    addDate(page, QStringLiteral("Data"), QStringLiteral("Data"));
    CmbFormato = new QComboBox(page);
    CmbFormato->setObjectName(QStringLiteral("CmbFormato"));
    CmbFormato->addItems({"1", "2", "3", "4"});
    formOf(page)->addRow(QStringLiteral("Qtd. p/ Folha"), CmbFormato);
    // activated comes from the user's choice and not from setCurrentIndex(), so showFormats() can
    // set the box without writing to the record. The index 0 to 3 is stored as 1 to 4.
    connect(CmbFormato, &QComboBox::activated, this, [this](int index) {
        attempt([this, index] { letters()->setValue(QStringLiteral("Formato"), index + 1); });
    });
    addList(page, {QStringLiteral("Reg")})->setMaximumHeight(110);
    setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                 DbNavigator::Edit | DbNavigator::Post | DbNavigator::Cancel);
    // Connected before the opening, so that changes reported while the rows load are followed too.
    // The direct call at the end sets the first look in any case.
    connect(letters(), &Dataset::currentChanged, this, &TFCartaConvite::showFormats);
    connect(letters(), &Dataset::rowsReset, this, &TFCartaConvite::showFormats);
    openLetters(QStringLiteral("Reg"));
    showFormats();
}

// Serves the tool button and the right click alike. The flag given to chooseFont() and
// chooseColor() is true for the heading and false for the body; the alignment concerns the body
// alone.
QMenu* TFCartaConvite::formatMenu() {
    auto* menu = new QMenu(this);
    QMenu* heading = menu->addMenu(QStringLiteral("Cabeçalho"));
    heading->addAction(QStringLiteral("Fonte"), this, [this] { chooseFont(true); });
    heading->addAction(QStringLiteral("Cor"), this, [this] { chooseColor(true); });
    QMenu* body = menu->addMenu(QStringLiteral("Texto"));
    body->addAction(QStringLiteral("Fonte"), this, [this] { chooseFont(false); });
    body->addAction(QStringLiteral("Cor"), this, [this] { chooseColor(false); });
    QMenu* align = menu->addMenu(QStringLiteral("Alinhamento"));
    align->addAction(QStringLiteral("Esquerda"), this, [this] { setAlignment("taLeftJustify"); });
    align->addAction(QStringLiteral("Centro"), this, [this] { setAlignment("taCenter"); });
    align->addAction(QStringLiteral("Direita"), this, [this] { setAlignment("taRightJustify"); });
    return menu;
}

// Gives a new invitation a complete set of formats, with one copy per sheet. showFormats() must
// come after the values, or the editors would keep the look of the record shown before.
void TFCartaConvite::afterNewRow() {
    Dataset* row = letters();
    row->setValue(QStringLiteral("Data"), tab().today());
    row->setValue(QStringLiteral("Formato"), 1);
    row->setValue(QStringLiteral("CabFont"), QStringLiteral("Arial"));
    row->setValue(QStringLiteral("CabCor"), QStringLiteral("0"));
    row->setValue(QStringLiteral("CabSize"), 10);
    row->setValue(QStringLiteral("TexFont"), QStringLiteral("Arial"));
    row->setValue(QStringLiteral("TexCor"), QStringLiteral("0"));
    row->setValue(QStringLiteral("TexSize"), 10);
    row->setValue(QStringLiteral("TexAlin"), QStringLiteral("taLeftJustify"));
    showFormats();
    EdCabecalho->setFocus();
}

// Carries the stored formats to the editors and writes nothing to the record. With a closed or
// empty dataset the editors keep their last look.
void TFCartaConvite::showFormats() {
    Dataset* ds = letters();
    if (!ds->isOpen() || ds->isEmpty())
        return;
    QFont head = fontOf(*ds, "CabFont", "CabSize");
    EdCabecalho->setFont(head);
    // Changes the text colour in a copy of the palette, so that the editor's other colours stay as
    // they were.
    QPalette headPalette = EdCabecalho->palette();
    headPalette.setColor(QPalette::Text, colorFromStored(ds->text(QStringLiteral("CabCor"))));
    EdCabecalho->setPalette(headPalette);
    DbRichEdit* body = EdTexto->edit();
    // The default font applies to text that has no font of its own; parts formatted within the
    // rich text keep theirs.
    body->document()->setDefaultFont(fontOf(*ds, "TexFont", "TexSize"));
    QPalette bodyPalette = body->palette();
    bodyPalette.setColor(QPalette::Text, colorFromStored(ds->text(QStringLiteral("TexCor"))));
    body->setPalette(bodyPalette);
    const int formato = ds->value(QStringLiteral("Formato")).toInt();
    // A null Formato reads as 0 and shows the first choice, as document() also treats it.
    CmbFormato->setCurrentIndex(formato >= 1 && formato <= 4 ? formato - 1 : 0);
}

// Starts the dialog from the stored font, and leaves the record alone when it is cancelled. Just
// the family and the point size are stored, so a style such as bold picked in the dialog isn't
// kept.
void TFCartaConvite::chooseFont(bool heading) {
    if (letters()->isEmpty())
        return;
    const QString name = heading ? QStringLiteral("CabFont") : QStringLiteral("TexFont");
    const QString size = heading ? QStringLiteral("CabSize") : QStringLiteral("TexSize");
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, fontOf(*letters(), name, size), this);
    if (!ok)
        return;
    attempt([&] {
        letters()->setValue(name, font.family());
        letters()->setValue(size, font.pointSize());
    });
    showFormats();
}

void TFCartaConvite::chooseColor(bool heading) {
    if (letters()->isEmpty())
        return;
    const QString field = heading ? QStringLiteral("CabCor") : QStringLiteral("TexCor");
    const QColor color = QColorDialog::getColor(colorFromStored(letters()->text(field)), this);
    // A cancelled colour dialog returns an invalid colour, which must not reach the record.
    if (!color.isValid())
        return;
    // The colour goes through colorToStored() because each reader of the field takes it through
    // colorFromStored().
    attempt([&] { letters()->setValue(field, colorToStored(color)); });
    showFormats();
}

void TFCartaConvite::setAlignment(const QString& stored) {
    if (letters()->isEmpty())
        return;
    // The field is what document() goes by; the steps below show the same alignment in the editor.
    attempt([&] { letters()->setValue(QStringLiteral("TexAlin"), stored); });
    QTextCursor cursor(EdTexto->edit()->document());
    // Selects the whole text, so that each paragraph is aligned and not just the one with the
    // cursor. Merging changes the alignment and keeps the paragraphs' other formats.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(alignmentOf(stored));
    // Keeps the editor's own signals, such as textChanged, quiet while the alignment is applied,
    // so that this change isn't announced as typing.
    const QSignalBlocker quiet(EdTexto->edit());
    cursor.mergeBlockFormat(format);
}

std::unique_ptr<PrintableDocument> TFCartaConvite::document() const {
    const Dataset& ds = *letters();
    const LetterChurch church = letterChurch(*tab().TbOrvel);
    const QFont headFont = fontOf(ds, "CabFont", "CabSize");
    const QFont bodyFont = fontOf(ds, "TexFont", "TexSize");
    const QColor headColor = colorFromStored(ds.text(QStringLiteral("CabCor")));
    const QColor bodyColor = colorFromStored(ds.text(QStringLiteral("TexCor")));
    const QString body = richtext::aligned(ds.text(QStringLiteral("Texto")),
                                           alignmentOf(ds.text(QStringLiteral("TexAlin"))));
    // The report items find their values by these keys. Corpo is not a field of the record but the
    // text with its alignment already applied.
    const QVariantMap row{{QStringLiteral("Cabecalho"), ds.value(QStringLiteral("Cabecalho"))},
                          {QStringLiteral("Corpo"), body}};
    // A null Formato becomes 1, so there is always at least one copy and the division by copies
    // below can't be by zero.
    const int formato = std::clamp(ds.value(QStringLiteral("Formato")).toInt(), 1, 4);

    if (formato == 1) {
        auto doc = letterDocument(QStringLiteral("Carta Convite"), church, false);
        QFont big = headFont;
        // The single copy has a larger heading, twice the stored size but at least 24 points: 10
        // becomes 24, and 14 becomes 28.
        big.setPointSizeF(std::max(24.0, headFont.pointSizeF() * 2));
        doc->beforeText().add(ReportItem::field(QStringLiteral("Cabecalho"),
                                                QRectF(0, 10, doc->report().contentWidth(), 22))
                                  .withFont(big)
                                  .withPen(0.2, headColor)
                                  .aligned(Qt::AlignHCenter | Qt::AlignVCenter));
        doc->beforeText().setHeight(38);
        doc->setText(0, doc->report().contentWidth(), bodyFont);
        doc->setRows({row}, QStringLiteral("Corpo"));
        return doc;
    }

    auto report = std::make_unique<Report>(QStringLiteral("Carta Convite"));
    report->setMargins(QMarginsF(10, 10, 10, 10));
    const double pageHeight = report->contentHeight();
    const double fullWidth = report->contentWidth();
    const int copies = formato;
    const bool twoColumns = formato == 4;
    // Four copies stand two by two with 6 between the columns; two or three stand one under the
    // other over the full width. With a content area of 190 by 277, four copies are 92 by 138.5
    // each, and three are 190 by 92.3.
    const double width = twoColumns ? (fullWidth - 6) / 2 : fullWidth;
    const double height = twoColumns ? pageHeight / 2 : pageHeight / copies;
    Band& band = report->detail();
    const ChurchIdentity& c = church.church;
    if (formato == 2) {
        const double top = addChurchBlock(band, 0, width, c,
                                          {c.endereco + QStringLiteral(" - ") + c.bairro, c.fone,
                                           c.cidade + QStringLiteral(" - ") + c.uf},
                                          true, church.orgLogo);
        band.add(ReportItem::line(QPointF(0, top + 2), QPointF(width, top + 2)));
        // With a heading of 10 points the body starts at top + 17 and ends at height - 13. Since a
        // larger heading pushes it down, the 30 taken off also serves as its reserve.
        addCopy(band, top + 5, width, height - top - 30, headFont, headColor, bodyFont, bodyColor);
    } else {
        // Here the church stands in a line at the foot instead of a block at the top. With 10
        // points the body ends at height - 16, above the rule at height - 12; it stays above it
        // for headings up to 16 points.
        addCopy(band, 2, width, height - 30, headFont, headColor, bodyFont, bodyColor);
        band.add(ReportItem::line(QPointF(0, height - 12), QPointF(width, height - 12)));
        const QString line =
            QStringList{c.igreja, c.endereco, c.bairro, c.cidade, c.uf}.join(" - ");
        // Two lines where a half-page copy is too narrow for the whole line.
        band.add(ReportItem::text(line, QRectF(0, height - 11, width, 9))
                     .fontSize(8)
                     .wrapped()
                     .aligned(Qt::AlignHCenter | Qt::AlignVCenter));
    }
    // One less than the copy's share, so that rounding can't push the last copy to another sheet:
    // three bands of 91.3 take 274 of 277. The label layout must be given this same height.
    band.setHeight(height - 1);
    if (twoColumns)
        report->setLabelLayout({2, 2, width, height - 1, 6, 1});
    auto source = std::make_shared<MemoryReportSource>();
    // The detail band prints once for each row, so the same row is repeated as many times as there
    // are copies.
    for (int i = 0; i < copies; ++i)
        source->appendRow(row);
    report->setSource(std::shared_ptr<const ReportSource>(source));
    return report;
}

void TFCartaConvite::ToolVisualizarClick() {
    if (letters()->isEmpty() || letters()->isEditing())
        return;
    // Built anew for each preview: each copy shows the body once.
    // It holds its own copy of the letter: the preview stays open beside
    // the screen while the user goes on working.
    desktop().previewApart(document(), this);
}
