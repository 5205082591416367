/*
 * Keeps a small picture panel in step with the current debit row and lets the user attach, view or
 * detach its picture. Dataset signals and the check box all lead to showCurrent, which works out
 * the caption, the preview and the buttons afresh from the row. The clicks write nothing to the
 * dataset themselves: they pass a path to the store_ callback, so a click can change a voucher
 * only after both bind and setStore were called. Viewing goes through VoucherViewer, a separate
 * dialog that loads the file before it opens.
 */
#include "cashbook/voucher_panel.h"

#include "data/dataset.h"
#include "ui/db_line_edit.h"
#include "ui/db_picture.h"
#include "ui/desktop.h"
#include "ui/picture_file.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString kImagem = QStringLiteral("Imagem");

}  // namespace

VoucherPanel::VoucherPanel(QWidget* parent, Shape shape) : QGroupBox(parent) {
    setObjectName(QStringLiteral("VoucherPanel"));
    auto* v = new QGridLayout(this);
    ImgVoucher = new DbPicture(this);
    ImgVoucher->setObjectName(QStringLiteral("ImgVoucher"));
    BtnVer = new QPushButton(QStringLiteral("( Ver )"), this);
    BtnVer->setObjectName(QStringLiteral("BtnVer"));
    // Buttons in a QDialog are auto-default, so without this Enter in a field could press one of
    // them.
    BtnVer->setAutoDefault(false);
    BtnDesconectar = new QPushButton(QStringLiteral("---"), this);
    BtnDesconectar->setObjectName(QStringLiteral("BtnDesconectar"));
    BtnDesconectar->setToolTip(QStringLiteral("Desconectar Imagem"));
    BtnDesconectar->setAutoDefault(false);
    ChkVer = new QCheckBox(QStringLiteral("Ver"), this);
    ChkVer->setObjectName(QStringLiteral("ChkVer"));
    EdImagem = new DbLineEdit(this);
    EdImagem->setObjectName(QStringLiteral("EdImagem"));
    EdImagem->setFieldReadOnly(true);
    EdImagem->setFocusPolicy(Qt::NoFocus);
    if (shape == Shape::Compact) {
        // It sits under a list, beside the totals.
        ImgVoucher->setFixedSize(96, 64);
        v->setContentsMargins(4, 4, 4, 4);
        v->addWidget(ImgVoucher, 0, 0, 2, 1);
        v->addWidget(BtnVer, 0, 1);
        v->addWidget(BtnDesconectar, 0, 2);
        v->addWidget(ChkVer, 0, 3);
        v->addWidget(EdImagem, 1, 1, 1, 3);
    } else {
        ImgVoucher->setMinimumSize(120, 90);
        v->addWidget(ImgVoucher, 0, 0, 3, 1);
        v->addWidget(BtnVer, 0, 1);
        v->addWidget(BtnDesconectar, 1, 1);
        v->addWidget(ChkVer, 2, 1);
        v->addWidget(EdImagem, 3, 0, 1, 2);
    }

    connect(BtnVer, &QPushButton::clicked, this, &VoucherPanel::BtnVerClick);
    connect(BtnDesconectar, &QPushButton::clicked, this, &VoucherPanel::BtnDesconectarClick);
    // toggled also fires when code changes the box through showBox(), which clicked would not.
    connect(ChkVer, &QCheckBox::toggled, this, &VoucherPanel::showCurrent);
    // No dataset is bound yet, so this puts the panel into its empty state.
    showCurrent();
}

// May be called again with another dataset. The old one is disconnected first, or its signals
// would go on refreshing this panel.
void VoucherPanel::bind(Dataset* debits) {
    if (debits_)
        disconnect(debits_, nullptr, this, nullptr);
    debits_ = debits;
    if (debits) {
        EdImagem->bind(debits, kImagem);
        // All four signals matter: hasRow depends on the row position and the edit state, path()
        // on the value as well.
        connect(debits, &Dataset::currentChanged, this, &VoucherPanel::showCurrent);
        connect(debits, &Dataset::rowsReset, this, &VoucherPanel::showCurrent);
        connect(debits, &Dataset::stateChanged, this, &VoucherPanel::showCurrent);
        connect(debits, &Dataset::valueChanged, this, &VoucherPanel::showCurrent);
    }
    showCurrent();
}

// A debit is shown: a row of the list, or one being typed.
bool VoucherPanel::hasRow() const {
    // The null test comes first because the QPointer clears itself when the dataset is destroyed.
    // While editing, a record number below zero still counts as a row.
    return debits_ && debits_->isOpen() && (debits_->isEditing() || debits_->recNo() >= 0);
}

// Empty both for no row and for a row without a picture; BtnVerClick has to tell them apart, so it
// asks hasRow first.
QString VoucherPanel::path() const {
    if (!hasRow())
        return {};
    return debits_->text(kImagem);
}

QString VoucherPanel::pictureFilter() {
    return QStringLiteral("Imagens (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff)");
}

QString VoucherPanel::removeQuestion() {
    return QStringLiteral("Tem certeza que deseja remover a imagem desta conta ?");
}

void VoucherPanel::showCurrent() {
    const QString stored = path();
    if (stored.isEmpty()) {
        BtnVer->setText(QStringLiteral("? img "));
        ImgVoucher->setPath(QString());
        BtnDesconectar->setEnabled(false);
        return;
    }
    // Caption and detach button follow the stored path, not the file, so a path whose file has
    // gone can still be removed.
    BtnVer->setText(QStringLiteral("# Ver"));
    BtnDesconectar->setEnabled(true);
    // Through the picture loader: only a readable picture file is read.
    ImgVoucher->setPath(ChkVer->isChecked() && PictureFile::exists(stored)
                            ? PictureFile::resolve(stored)
                            : QString());
}

void VoucherPanel::BtnVerClick() {
    if (!hasRow())
        return;
    const QString stored = path();
    if (!stored.isEmpty()) {
        VoucherViewer::show(stored, window());
        return;
    }
    const QString chosen = desktop().openFileName(QStringLiteral("Imagem do Comprovante"),
                                                  QString(), pictureFilter(), this);
    // An empty choice must stop here, because store_ takes an empty path as a removal. Calling an
    // unset std::function would throw.
    if (chosen.isEmpty() || !store_)
        return;
    // Absolute, so the stored path does not depend on the working directory.
    store_(QFileInfo(chosen).absoluteFilePath());
}

void VoucherPanel::BtnDesconectarClick() {
    if (path().isEmpty() || !store_)
        return;
    if (desktop().message(Desktop::Kind::Question, QGuiApplication::applicationDisplayName(),
                          removeQuestion(), Desktop::Yes | Desktop::No, Desktop::NoButton,
                          this) != Desktop::Yes)
        return;
    // Neither click refreshes the panel; the change shows when the bound dataset signals it.
    store_(QString());
}

// ---------------------------------------------------------------------------------

VoucherViewer::VoucherViewer(const QImage& picture, const QString& path, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("VoucherViewer"));
    setWindowTitle(QStringLiteral("Comprovante - ") + QFileInfo(path).fileName());
    // show() keeps no pointer to the viewer, so closing has to free it; otherwise each one would
    // live as long as its parent.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* area = new QScrollArea(this);
    auto* label = new QLabel(area);
    label->setObjectName(QStringLiteral("ImgComprovante"));
    label->setPixmap(QPixmap::fromImage(picture));
    area->setWidget(label);
    area->setAlignment(Qt::AlignCenter);
    layout->addWidget(area);
    // As large as the picture, but never beyond the screen.
    QSize size = picture.size() + QSize(40, 40);
    // With 1920x1040 available, a 4000x3000 picture asks for 4040x3040 and gets 1728x936.
    if (const QScreen* s = screen())
        size = size.boundedTo(s->availableGeometry().size() * 9 / 10);
    // The lower limit is applied last: a 100x50 picture asks for 140x90 and opens at 320x240.
    resize(size.expandedTo(QSize(320, 240)));
}

QString VoucherViewer::notFoundText(const QString& path) {
    return QStringLiteral("A imagem do comprovante não foi encontrada: ") + path;
}

// Loads the picture before creating any window, so a failure leaves only the warning.
bool VoucherViewer::show(const QString& storedPath, QWidget* parent) {
    const QImage picture = PictureFile::load(storedPath);
    if (picture.isNull()) {
        desktop().warning(notFoundText(storedPath), QString(), parent);
        return false;
    }
    auto* viewer = new VoucherViewer(picture, PictureFile::resolve(storedPath), parent);
    viewer->setModal(false);
    // Qualified because the static show of this class hides the inherited one.
    viewer->QDialog::show();
    return true;
}
