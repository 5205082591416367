#pragma once

#include "correspondence/letter_screen.h"

#include <memory>

class PrintableDocument;

class DayMonthRangePicker;
class QLabel;
class QButtonGroup;
class DbLineEdit;
class RichTextEditor;

// "Carta aos Aniversariantes": one birthday letter for each member whose
// birthday falls between two days of the year, from the current template
// (salutations for women and men, the message, their fonts).
class TFCartaAniv : public LetterScreen {
    Q_OBJECT
public:
    explicit TFCartaAniv(TTab& tab, QWidget* parent = nullptr);

    Dataset* found() const { return found_; }

    DayMonthRangePicker* Datas;
    QLabel* LbContador;
    DbLineEdit* EdSaudF;
    DbLineEdit* EdSaudM;
    RichTextEditor* EdMensagem;
    QButtonGroup* GrpPastoral;
    QButtonGroup* GrpSecretarial;
    QAction* ToolVisualizar;
    QAction* ToolEnviarEmail;

    void BtnPesquisaClick();
    void BtnTodosClick();
    void ToolVisualizarClick();
    void ToolEnviarEmailClick();
    void setMessageAlignment(Qt::Alignment alignment);
    // The letters of the members found (only that of row `onlyRow` when
    // given); null (after the message) when none was found.
    std::unique_ptr<PrintableDocument> document(int onlyRow = -1);

private:
    void chooseFont(bool salutation);
    void showFonts();
    void search(const QString& where, const QVariantList& params);

    Dataset* found_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};
