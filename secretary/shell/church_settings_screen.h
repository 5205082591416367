#pragma once

#include "ui/screen.h"

class Dataset;
class TTab;
class DbLabel;
class DbLineEdit;
class DbPicture;
class QPushButton;
class QToolButton;

// "Registro": the church's identification as the settings row holds it (a
// master may change it), the
// names and phones of the pastors, the secretary and the treasurer, the tax
// number and the two logo pictures (kept as file paths). Works on the data
// module's TbOrvel.
class TFRegistro : public Screen {
    Q_OBJECT
public:
    // The identification is editable for a master of the main window's
    // login only.
    explicit TFRegistro(TTab& tab, QWidget* parent = nullptr);
    TFRegistro(TTab& tab, bool master, QWidget* parent = nullptr);

    DbLineEdit* edit(const QString& field) const;
    DbPicture* logoPreview(int logo) const { return logo == 1 ? ImgLogo1 : ImgLogo2; }
    QPushButton* newLogoButton(int logo) const { return logo == 1 ? BtnNovo1 : BtnNovo2; }
    QPushButton* clearLogoButton(int logo) const { return logo == 1 ? BtnLimpar1 : BtnLimpar2; }
    QToolButton* cancelButton() const { return ToolCancelar; }
    QToolButton* saveButton() const { return ToolSalvar; }

    // The picture dialog's filters.
    static QString pictureFilter();

public slots:
    void BtnNovo1Click();
    void BtnNovo2Click();
    void BtnLimpar1Click();
    void BtnLimpar2Click();
    void ToolSalvarClick();
    void ToolCancelarClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void chooseLogo(const QString& field, DbPicture* preview);
    void clearLogo(const QString& field);
    void showStoredLogos();

    Dataset* orvel_;
    QList<DbLineEdit*> edits_;
    DbPicture* ImgLogo1;
    DbPicture* ImgLogo2;
    QPushButton* BtnNovo1;
    QPushButton* BtnNovo2;
    QPushButton* BtnLimpar1;
    QPushButton* BtnLimpar2;
    QToolButton* ToolCancelar;
    QToolButton* ToolSalvar;
    QToolButton* ToolSair;
};
