#pragma once

#include "correspondence/letter_screen.h"

#include <memory>

class DbLineEdit;
class PrintableDocument;
class QComboBox;
class RichTextEditor;

// "Carta Convite": an invitation with its heading and body, each in its
// own font, colour and size, printed 1 to 4 copies to a sheet.
class TFCartaConvite : public LetterScreen {
    Q_OBJECT
public:
    explicit TFCartaConvite(TTab& tab, QWidget* parent = nullptr);

    DbLineEdit* EdCabecalho;
    RichTextEditor* EdTexto;
    QComboBox* CmbFormato;

    void ToolVisualizarClick();
    // "Alinhamento": "taLeftJustify", "taCenter" or "taRightJustify".
    void setAlignment(const QString& stored);
    // The invitation as printed, for the current row.
    std::unique_ptr<PrintableDocument> document() const;

protected:
    void afterNewRow() override;

private:
    void chooseFont(bool heading);
    void chooseColor(bool heading);
    void showFormats();
    QMenu* formatMenu();
};
