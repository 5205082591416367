#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class PrintableDocument;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

// The preview of a report: its pages as pictures, zoom, page by page
// navigation, and from here printing or saving as PDF. Modal over a
// document the caller keeps, or beside the screen over one it takes.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreviewWindow(PrintableDocument& document, QWidget* parent = nullptr);
    // Not modal: the window owns the document and frees itself (and the
    // document) when it is closed.
    explicit PreviewWindow(std::unique_ptr<PrintableDocument> document, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    int pageCount() const;
    int currentPage() const;
    void showPage(int page);
    // "Página n de N", as the window shows it.
    QString pageText() const;

    void printDocument();
    void saveAsPdf();

private:
    void paintPages(QPrinter* printer);
    void updatePageText();
    QPushButton* addButton(const QString& caption, const QString& name);

    PrintableDocument& document_;
    std::unique_ptr<PrintableDocument> owned_;
    QString refusal_;  // why the document could not be drawn
    QPrintPreviewWidget* pages_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};

// Lets the real desktop show reports in this window, modal or beside the screen.
void installReportPreview();
