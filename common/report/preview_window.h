#pragma once

#include <QDialog>

class PrintableDocument;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

// The modal preview of a report: its pages as pictures, zoom, page by page
// navigation, and from here printing or saving as PDF.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreviewWindow(PrintableDocument& document, QWidget* parent = nullptr);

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
    QPrintPreviewWidget* pages_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};

// Lets the real desktop show reports in this window.
void installReportPreview();
