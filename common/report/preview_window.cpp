#include "report/preview_window.h"

#include "data/db_error.h"
#include "ui/desktop.h"
#include "ui/printable_document.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// Zooming in multiplies by this step and zooming out divides by it, so one click each way returns
// to the same scale.
constexpr double kZoomStep = 1.25;

// A title can hold anything a screen put in it (a congregation's name with
// a slash); the suggested file name keeps only what file systems accept.
QString suggestedFileName(const QString& title) {
    QString name = title;
    // A forbidden character becomes a space rather than vanishing, so words stay apart, and
    // simplified then collapses runs of spaces and trims the ends: "Caixa: Centro/Sul" gives
    // "Caixa Centro Sul.pdf".
    name.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f])")),
                 QStringLiteral(" "));
    name = name.simplified();
    // A title left empty, or one starting with a dot, which Unix systems treat as hidden, falls
    // back to "Relatório.pdf".
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name = QStringLiteral("Relatório");
    return name + QStringLiteral(".pdf");
}

}  // namespace

PreviewWindow::PreviewWindow(PrintableDocument& document, QWidget* parent)
    : QDialog(parent), document_(document) {
    setWindowTitle(document.documentTitle().isEmpty()
                       ? QStringLiteral("Visualizar Impressão")
                       : QStringLiteral("Visualizar Impressão - ") + document.documentTitle());
    setModal(true);
    resize(900, 700);

    auto* tools = new QHBoxLayout;
    QPushButton* print = addButton(QStringLiteral("Imprimir"), QStringLiteral("printButton"));
    QPushButton* savePdf = addButton(QStringLiteral("Salvar PDF"), QStringLiteral("savePdfButton"));
    QPushButton* zoomIn = addButton(QStringLiteral("Ampliar"), QStringLiteral("zoomInButton"));
    QPushButton* zoomOut = addButton(QStringLiteral("Reduzir"), QStringLiteral("zoomOutButton"));
    QPushButton* fitWidth =
        addButton(QStringLiteral("Largura da Página"), QStringLiteral("fitWidthButton"));
    QPushButton* first = addButton(QStringLiteral("Primeira"), QStringLiteral("firstPageButton"));
    QPushButton* previous =
        addButton(QStringLiteral("Anterior"), QStringLiteral("previousPageButton"));
    QPushButton* next = addButton(QStringLiteral("Próxima"), QStringLiteral("nextPageButton"));
    QPushButton* last = addButton(QStringLiteral("Última"), QStringLiteral("lastPageButton"));
    QPushButton* close = addButton(QStringLiteral("Fechar"), QStringLiteral("closeButton"));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    for (QPushButton* button : {print, savePdf, zoomIn, zoomOut, fitWidth})
        tools->addWidget(button);
    tools->addStretch();
    for (QPushButton* button : {first, previous})
        tools->addWidget(button);
    tools->addWidget(pageLabel_);
    for (QPushButton* button : {next, last})
        tools->addWidget(button);
    tools->addStretch();
    tools->addWidget(close);

    pages_ = new QPrintPreviewWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    pages_->setZoomMode(QPrintPreviewWidget::FitToWidth);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(pages_, 1);

    connect(pages_, &QPrintPreviewWidget::paintRequested, this, &PreviewWindow::paintPages);
    connect(pages_, &QPrintPreviewWidget::previewChanged, this, &PreviewWindow::updatePageText);
    connect(print, &QPushButton::clicked, this, &PreviewWindow::printDocument);
    connect(savePdf, &QPushButton::clicked, this, &PreviewWindow::saveAsPdf);
    connect(zoomIn, &QPushButton::clicked, this, [this] { pages_->zoomIn(kZoomStep); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { pages_->zoomOut(kZoomStep); });
    connect(fitWidth, &QPushButton::clicked, this, [this] { pages_->fitToWidth(); });
    connect(first, &QPushButton::clicked, this, [this] { showPage(1); });
    connect(previous, &QPushButton::clicked, this, [this] { showPage(currentPage() - 1); });
    connect(next, &QPushButton::clicked, this, [this] { showPage(currentPage() + 1); });
    connect(last, &QPushButton::clicked, this, [this] { showPage(pageCount()); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // Lay the pages out now, so the page count is right before the window
    // shows; a document that refuses to draw (a total beyond the books'
    // range) is refused here, where the screen that asked shows why.
    pages_->updatePreview();
    if (!refusal_.isEmpty())
        throw RuleError(refusal_);
    updatePageText();
}

PreviewWindow::PreviewWindow(std::unique_ptr<PrintableDocument> document, QWidget* parent)
    : PreviewWindow(*document, parent) {
    owned_ = std::move(document);
    setModal(false);
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
}

PreviewWindow::~PreviewWindow() = default;

QPushButton* PreviewWindow::addButton(const QString& caption, const QString& name) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    // Push buttons in a QDialog are auto-default otherwise, and Enter could press one of them.
    button->setAutoDefault(false);
    return button;
}

void PreviewWindow::paintPages(QPrinter* printer) {
    // Called from inside Qt's preview widget: nothing may be thrown through it.
    try {
        document_.render(*printer);
    } catch (const RuleError& refused) {
        refusal_ = refused.message();
    }
}

int PreviewWindow::pageCount() const {
    return pages_->pageCount();
}

int PreviewWindow::currentPage() const {
    return pages_->currentPage();
}

void PreviewWindow::showPage(int page) {
    // std::clamp needs a lower bound no greater than the upper one, so with no pages the range 1
    // to 0 must not reach it.
    if (pageCount() == 0)
        return;
    pages_->setCurrentPage(std::clamp(page, 1, pageCount()));
    updatePageText();
}

QString PreviewWindow::pageText() const {
    return pageLabel_->text();
}

void PreviewWindow::updatePageText() {
    pageLabel_->setText(QStringLiteral("Página %1 de %2").arg(currentPage()).arg(pageCount()));
}

void PreviewWindow::printDocument() {
    desktop().print(document_, this);
}

void PreviewWindow::saveAsPdf() {
    QString path = desktop().saveFileName(QStringLiteral("Salvar PDF"),
                                          suggestedFileName(document_.documentTitle()),
                                          QStringLiteral("PDF (*.pdf)"), this);
    if (path.isEmpty())
        return;
    // The test ignores case: "lista.PDF" stays as typed, while "lista" becomes "lista.pdf".
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    QString reason;
    if (!document_.writePdf(path, &reason))
        desktop().error(QStringLiteral("Não foi possível salvar o PDF: ") + reason,
                        QStringLiteral("Salvar PDF"), this);
}

void installReportPreview() {
    setPreviewFactory([](PrintableDocument& document, QWidget* parent) {
        PreviewWindow window(document, parent);
        window.exec();
    });
    setApartPreviewFactory([](std::unique_ptr<PrintableDocument> document, QWidget* parent) {
        auto* window = new PreviewWindow(std::move(document), parent);
        window->show();
    });
}
