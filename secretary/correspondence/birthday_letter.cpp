#include "correspondence/birthday_letter.h"

#include "correspondence/letter_report.h"
#include "database/tab.h"

#include "query/day_month_key.h"
#include "query/day_month_range_picker.h"
#include "query/query_refusal.h"
#include "report/flowing_text_report.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_rich_edit.h"
#include "ui/rich_text_editor.h"
#include "ui/rich_text_value.h"

#include <QButtonGroup>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Falls back field by field: a blank name gives Arial, and a null, zero or negative size gives 11,
// since Qt accepts only point sizes above 0. Screen and print both read fonts through here, so
// they agree on the fallback.
QFont storedFont(const Dataset& ds, const QString& nameField, const QString& sizeField) {
    QFont font(ds.text(nameField).isEmpty() ? QStringLiteral("Arial") : ds.text(nameField));
    const int size = ds.value(sizeField).toInt();
    font.setPointSize(size > 0 ? size : 11);
    return font;
}

}  // namespace

TFCartaAniv::TFCartaAniv(TTab& tab, QWidget* parent)
    : LetterScreen(tab, QStringLiteral("CartaAniver"), parent),
      found_(new Dataset(tab.db(), this)) {
    setObjectName(QStringLiteral("FCartaAniv"));
    setWindowTitle(QStringLiteral("Carta aos Aniversariantes"));

    // --- "Aniversariantes": the members found ---------------------------------
    QWidget* members = addPage(QStringLiteral("Aniversariantes"));
    Datas = new DayMonthRangePicker(QStringLiteral("Data Início"), QStringLiteral("Data Final"),
                                    members);
    Datas->setObjectName(QStringLiteral("Datas"));
    Datas->setMessages({.emptyFirst = QStringLiteral("Defina a data inicial"),
                        .emptyLast = QStringLiteral("Defina a data final"),
                        .reversed = QStringLiteral("Data Inicial maior que a data final"),
                        .kind = Desktop::Kind::Information});
    auto* pesquisa = new QPushButton(QStringLiteral("Pesquisa"), members);
    pesquisa->setObjectName(QStringLiteral("BtnPesquisa"));
    auto* todos = new QPushButton(QStringLiteral("Todos"), members);
    todos->setObjectName(QStringLiteral("BtnTodos"));
    auto* row = new QHBoxLayout;
    row->addWidget(Datas);
    row->addWidget(pesquisa);
    row->addWidget(todos);
    row->addStretch();
    formOf(members)->addRow(row);
    connect(pesquisa, &QPushButton::clicked, this, &TFCartaAniv::BtnPesquisaClick);
    connect(todos, &QPushButton::clicked, this, &TFCartaAniv::BtnTodosClick);

    found_->sql().setLines({QStringLiteral("Select Registro, Nome, Endereco, Fone, Celular, "
                                           "DataNascimento, DiaAniv, CdSexo, Email"),
                            QStringLiteral("From Membros"), QStringLiteral("Where 1 = 0"),
                            QStringLiteral("Order By DiaAniv, Nome")});
    found_->setDisplayFormat(QStringLiteral("DataNascimento"), QStringLiteral("dd/MM"));
    attempt([this] { found_->open(); });
    auto* grid = new DbGrid(members);
    grid->setObjectName(QStringLiteral("GradeMembros"));
    grid->bind(found_, {QStringLiteral("Registro"), QStringLiteral("Nome"),
                        QStringLiteral("DataNascimento")});
    grid->setColumnWidths({60, 300, 80});
    members->layout()->addWidget(grid);
    LbContador = new QLabel(QStringLiteral("000"), members);
    LbContador->setObjectName(QStringLiteral("counter"));
    members->layout()->addWidget(LbContador);

    // --- "Saudações" and "Mensagem": the template ------------------------------
    QWidget* greetings = addPage(QStringLiteral("Saudações"));
    EdSaudF = addText(greetings, QStringLiteral("Saudação Feminina"), QStringLiteral("SaudF"));
    EdSaudM = addText(greetings, QStringLiteral("Saudação Masculina"), QStringLiteral("SaudM"));
    auto* frame = new QGroupBox(QStringLiteral("  Mostrar na Impressão "), greetings);
    auto* frameRows = new QVBoxLayout(frame);
    formOf(greetings)->addRow(frame);
    QGroupBox* pastoral = nullptr;
    QGroupBox* secretarial = nullptr;
    GrpPastoral = addChoices(greetings, QStringLiteral(" Assinatura Pastoral "),
                             {QStringLiteral("Pastor"), QStringLiteral("Pastora")}, -1, &pastoral);
    GrpSecretarial =
        addChoices(greetings, QStringLiteral(" Assinatura Secretarial "),
                   {QStringLiteral("Secretário"), QStringLiteral("Secretária")}, -1, &secretarial);
    frameRows->addWidget(pastoral);
    frameRows->addWidget(secretarial);
    QWidget* message = addPage(QStringLiteral("Mensagem"));
    EdMensagem = addRichText(message, QString(), QStringLiteral("Text"));

    setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                 DbNavigator::Delete | DbNavigator::Edit | DbNavigator::Post | DbNavigator::Cancel);

    // --- menus and tools -----------------------------------------------------------
    addMenu(QStringLiteral("Saudação"))->addAction(QStringLiteral("Fonte"), this, [this] {
        chooseFont(true);
    });
    QMenu* mensagem = addMenu(QStringLiteral("Mensagem"));
    QMenu* alinhamento = mensagem->addMenu(QStringLiteral("Alinhamento"));
    alinhamento->addAction(QStringLiteral("Centro"), this,
                           [this] { setMessageAlignment(Qt::AlignHCenter); });
    alinhamento->addAction(QStringLiteral("Esquerda"), this,
                           [this] { setMessageAlignment(Qt::AlignLeft); });
    alinhamento->addAction(QStringLiteral("Direita"), this,
                           [this] { setMessageAlignment(Qt::AlignRight); });
    mensagem->addAction(QStringLiteral("Fonte"), this, [this] { chooseFont(false); });
    QAction* visualizar =
        addMenu(QStringLiteral("Impressão"))
            ->addAction(QStringLiteral("Visualizar"), this, &TFCartaAniv::ToolVisualizarClick);
    addMenu(QStringLiteral("Sair"))->addAction(QStringLiteral("Sair"), this, &QWidget::close);
    addTool(
        QStringLiteral("Fonte"), [this] { chooseFont(pages()->currentIndex() == 1); }, false);
    ToolVisualizar =
        addTool(QStringLiteral("Visualizar impressão"), [this] { ToolVisualizarClick(); });
    ToolEnviarEmail =
        addTool(QStringLiteral("Enviar por E-mail"), [this] { ToolEnviarEmailClick(); });
    addTool(
        QStringLiteral("Sair"), [this] { close(); }, false);
    // The preview waits while the template is being changed.
    bindStateButtons(letters(), {visualizar, ToolEnviarEmail}, {});

    connect(letters(), &Dataset::currentChanged, this, &TFCartaAniv::showFonts);
    openLetters(QStringLiteral("Cod"));
    showFonts();
}

// Runs on each change of the current template record. With no record there are no stored fonts to
// read, so the editors keep what they have.
void TFCartaAniv::showFonts() {
    if (!letters()->isOpen() || letters()->isEmpty())
        return;
    const QFont salutation = storedFont(*letters(), "SaudFont", "SuadSize");
    EdSaudF->setFont(salutation);
    EdSaudM->setFont(salutation);
    // Sets the document's default font, so passages that carry their own font in the rich text
    // keep it.
    EdMensagem->edit()->document()->setDefaultFont(storedFont(*letters(), "TextFont", "TextSize"));
}

// The flag picks the pair of fields, name and size, for the greeting or for the message. The
// dialog starts from the stored font with its fallbacks, and cancelling changes nothing.
void TFCartaAniv::chooseFont(bool salutation) {
    if (letters()->isEmpty())
        return;
    const QString nameField = salutation ? QStringLiteral("SaudFont") : QStringLiteral("TextFont");
    const QString sizeField = salutation ? QStringLiteral("SuadSize") : QStringLiteral("TextSize");
    bool ok = false;
    const QFont font =
        QFontDialog::getFont(&ok, storedFont(*letters(), nameField, sizeField), this);
    if (!ok)
        return;
    attempt([&] {
        letters()->setValue(nameField, font.family());
        letters()->setValue(sizeField, font.pointSize());
    });
    // Reads the font back from the record instead of using the dialog's result, so the editors
    // show what the template now holds.
    showFonts();
}

void TFCartaAniv::setMessageAlignment(Qt::Alignment alignment) {
    // For this printing only; the template keeps its own text.
    alignment_ = alignment;
    QTextCursor cursor(EdMensagem->edit()->document());
    cursor.select(QTextCursor::Document);
    // The format holds nothing but the alignment and is merged, so indents, margins and other
    // block settings of the message stay as they are.
    QTextBlockFormat format;
    format.setAlignment(alignment);
    // In a read-only editor only alignment_ changes: the choice shows in the preview, not on the
    // page.
    const bool wasReadOnly = EdMensagem->edit()->isReadOnly();
    // Holds back the editor's own signals, textChanged among them, while the paragraphs are
    // realigned.
    const QSignalBlocker quiet(EdMensagem->edit());
    if (!wasReadOnly)
        cursor.mergeBlockFormat(format);
}

// The where line must have one placeholder for each value in params, in the same order. The query
// is closed first so that open() runs the new text.
void TFCartaAniv::search(const QString& where, const QVariantList& params) {
    found_->sql().setLine(2, where);
    found_->setParams(params);
    attempt([this] {
        found_->close();
        found_->open();
    });
    // Pads to three digits without cutting longer numbers: 7 shows as "007" and 1234 as "1234".
    LbContador->setText(QStringLiteral("%1").arg(found_->recordCount(), 3, 10, QLatin1Char('0')));
}

// Turns the chosen days into key ranges, and these into a where line with its parameters. A
// QueryRefusal leaves the block before search() runs, so the previous list and counter stay on
// screen.
void TFCartaAniv::BtnPesquisaClick() {
    try {
        const QList<DayMonthKey::KeyRange> window = Datas->window();
        const SqlCondition condition = DayMonthKey::condition(QStringLiteral("DiaAniv"), window);
        search(condition.whereLine(), condition.params);
    } catch (const QueryRefusal& refusal) {
        refusal.show(this);
    }
}

void TFCartaAniv::BtnTodosClick() {
    // Every member with a birthday.
    search(QStringLiteral("Where DiaAniv >= ?"), {QStringLiteral("0")});
}

void TFCartaAniv::ToolVisualizarClick() {
    // Checked here as well because the tool button and the menu entry both end in this method.
    if (letters()->isEditing())
        return;
    // A null document means that the user has already been told why, so nothing more is shown.
    if (auto doc = document())
        desktop().preview(*doc, this);
}

std::unique_ptr<PrintableDocument> TFCartaAniv::document(int onlyRow) {
    if (found_->isEmpty()) {
        desktop().information(QStringLiteral("Não há registros para gerar o relatório!"), QString(),
                              this);
        return nullptr;
    }
    const LetterChurch church = letterChurch(*tab().TbOrvel);
    auto doc = letterDocument(QStringLiteral("Carta aos Aniversariantes"), church, false);
    const double width = doc->report().contentWidth();
    const QFont salutationFont = storedFont(*letters(), "SaudFont", "SuadSize");
    const QFont textFont = storedFont(*letters(), "TextFont", "TextSize");

    Band& top = doc->beforeText();
    top.add(ReportItem::field(QStringLiteral("Saudacao"), QRectF(0, 8, width, 9))
                .withFont(salutationFont));
    top.add(ReportItem::field(QStringLiteral("Nome"), QRectF(0, 19, width, 9)).withFont(textFont));
    top.setHeight(32);

    Band& foot = doc->afterText();
    const int pastoral = choice(GrpPastoral);
    const int secretarial = choice(GrpSecretarial);
    addSignature(foot, QRectF(0, 20, width / 2, 20), pastoral < 0 ? QString() : church.pastor,
                 pastoral == 1 ? QStringLiteral("Pastora") : QStringLiteral("Pastor"));
    addSignature(foot, QRectF(width / 2, 20, width / 2, 20),
                 secretarial < 0 ? QString() : church.secretario,
                 secretarial < 0    ? QStringLiteral("Secretário(a)")
                 : secretarial == 1 ? QStringLiteral("Secretária")
                                    : QStringLiteral("Secretário"));
    foot.setHeight(45);

    const QString message = richtext::aligned(letters()->text(QStringLiteral("Text")), alignment_);
    QList<QVariantMap> rows;
    for (int r = 0; r < found_->recordCount(); ++r) {
        if (onlyRow >= 0 && r != onlyRow)
            continue;
        found_->moveTo(r);
        const QString sexo = found_->text(QStringLiteral("CdSexo"));
        rows.append({{QStringLiteral("Nome"), found_->value(QStringLiteral("Nome"))},
                     {QStringLiteral("Saudacao"),
                      sexo == QLatin1String("2")   ? letters()->value(QStringLiteral("SaudF"))
                      : sexo == QLatin1String("1") ? letters()->value(QStringLiteral("SaudM"))
                                                   : QVariant()},
                     {QStringLiteral("Texto"), message}});
    }
    doc->setText(0, width, textFont);
    doc->setRows(rows, QStringLiteral("Texto"));
    return doc;
}
