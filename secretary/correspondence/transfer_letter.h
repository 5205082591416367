#pragma once

#include "correspondence/letter_screen.h"

#include <memory>

class DbLookupCombo;
class QButtonGroup;
class QGroupBox;
class QLabel;
class Report;

// "Transferência de Membro": the transfer letters sent, each printed as one
// sheet of three parts (the sending stub, the letter, the return form), its
// back with the observations, and the list of letters sent.
class TFCartaEnvioTrans : public LetterScreen {
    Q_OBJECT
public:
    explicit TFCartaEnvioTrans(TTab& tab, QWidget* parent = nullptr);

    enum class Print { Letter, Back, List };
    std::unique_ptr<PrintableDocument> document(Print which) const;
    void print(Print which);

    static QString changeMemberQuestion();

    DbLookupCombo* CmbMembro;
    QGroupBox* FrameDesta;
    QButtonGroup* GrpFiltro;
    QLabel* LbContador;

    void GrpFiltroClick();

protected:
    void afterNewRow() override;

private:
    void showCount();
    Dataset* members_;
};
