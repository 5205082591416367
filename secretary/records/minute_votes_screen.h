#pragma once

#include "register/register_screen.h"

class TTab;

// "Atas :: Cadastro de Votos": the votes of the minute current on "Cadastro
// de Atas", following it as it moves.
class TFAtaVoto : public RegisterScreen {
    Q_OBJECT
public:
    explicit TFAtaVoto(TTab& tab, QWidget* parent = nullptr);

    Dataset* votes() const { return votes_; }
    static QString noMinuteMessage();

private:
    Dataset* votes_;
};
