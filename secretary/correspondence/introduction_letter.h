#pragma once

#include "correspondence/letter_screen.h"

#include <memory>

class PrintableDocument;

class QButtonGroup;
class QComboBox;
class QLabel;

// "Carta de Apresentação": introduces one member (of the main situation 1)
// to another church, from a saved template, with the chosen signatures.
class TFCartaApres : public LetterScreen {
    Q_OBJECT
public:
    explicit TFCartaApres(TTab& tab, QWidget* parent = nullptr);

    Dataset* members() const { return members_; }
    static QString noMemberMessage();

    QComboBox* CmbNome;
    QLabel* ImgFoto;
    QButtonGroup* GrpPastor;
    QButtonGroup* GrpSecretario;
    QButtonGroup* GrpTesoureiro;

    void CmbNomeChange();
    void ToolImprimirClick();
    void ToolEnviarEmailClick();
    // The letter for the member chosen; null (after the message) when none is.
    std::unique_ptr<PrintableDocument> document();

private:
    // Reads the row of the member the picker shows; false when it is gone.
    bool readChosenMember();
    Dataset* members_;
};
