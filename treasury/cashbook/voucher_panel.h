#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QPointer>

#include <functional>

class Dataset;
class DbLineEdit;
class DbPicture;
class QCheckBox;
class QLabel;
class QPushButton;

// The scanned voucher of a debit: its preview, "( Ver )" (look at it, or
// attach one when there is none), "---" (let it go), "Ver" (show the
// preview) and the stored path. The picture is only ever shown inside the
// program (VoucherViewer): a stored path is never handed to the system to
// "open", so it cannot start a program.
class VoucherPanel : public QGroupBox {
    Q_OBJECT
public:
    // Compact: one row beside a small preview, under a list; Stacked: the
    // buttons above each other beside a larger preview, in a form.
    enum class Shape { Compact, Stacked };
    explicit VoucherPanel(QWidget* parent = nullptr, Shape shape = Shape::Compact);

    // The debit rows whose field `Imagem` the panel follows.
    void bind(Dataset* debits);
    // What attaching (a full path) and removing (an empty path) store; the
    // screen decides whether that is saved at once or with the next "Salvar".
    void setStore(std::function<void(const QString& path)> store) { store_ = std::move(store); }

    QString path() const;
    QCheckBox* showBox() const { return ChkVer; }

    void BtnVerClick();
    void BtnDesconectarClick();
    void showCurrent();

    static QString pictureFilter();
    static QString removeQuestion();  // "Tem certeza que deseja remover a imagem desta conta ?"

private:
    bool hasRow() const;

    QPointer<Dataset> debits_;
    std::function<void(const QString&)> store_;
    DbPicture* ImgVoucher;
    QPushButton* BtnVer;
    QPushButton* BtnDesconectar;
    QCheckBox* ChkVer;
    DbLineEdit* EdImagem;
};

// A window of the program showing one voucher picture at its size, with
// scroll bars when it is larger than the window.
class VoucherViewer : public QDialog {
    Q_OBJECT
public:
    explicit VoucherViewer(const QImage& picture, const QString& path, QWidget* parent = nullptr);
    // Shows the picture of a stored path in a window of its own (not modal);
    // false, with a message, when the file is missing or not a picture.
    static bool show(const QString& storedPath, QWidget* parent);
    static QString notFoundText(const QString& path);
};
