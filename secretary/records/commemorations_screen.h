#pragma once

#include "records/commemoration_rules.h"
#include "register/register_screen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TTab;

// "Datas Comemorativas": the yearly dates of the church's calendar, kept by
// day and month, listed by a window of days (around today when opened), by
// month, or for the whole year.
class TFDataComen : public RegisterScreen {
    Q_OBJECT
public:
    explicit TFDataComen(TTab& tab, QWidget* parent = nullptr);

    Dataset* dates() const { return dates_; }

    QLineEdit* EdData;
    QComboBox* CmbMes;
    QLineEdit* EdInicio;
    QLineEdit* EdFinal;
    QLabel* LbContador;

    void CmbMesChange(int index);
    void BtnVerClick();
    void ToolPrintClick();

private:
    void showWindows(const QList<commemorations::Window>& windows);
    void showDay();
    void takeDay();

    TTab& tab_;
    Dataset* dates_;
};
