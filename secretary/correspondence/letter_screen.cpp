/*
 * Builds the frame that the letter screens fill in: menus and tools on top, pages in the middle
 * and a navigator below, all working on the one Dataset in letters_. A letter first adds its
 * pages, then edits, lists and tools, which are bound to that dataset as they are made, and then
 * calls openLetters. Controls meant for browsing gather in browsingTools_, which is bound again as
 * it grows. Copies go from the letter's own document builder through saveCopy to a PDF in the
 * letters' folder.
 */
#include "correspondence/letter_screen.h"

#include "correspondence/letter_report.h"
#include "database/tab.h"

#include "data/app_settings.h"
#include "ui/printable_document.h"

#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/rich_text_editor.h"
#include "ui/write_access.h"

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

LetterScreen::LetterScreen(TTab& tab, const QString& table, QWidget* parent)
    : Screen(parent),
      tab_(tab),
      letters_(new Dataset(tab.db(), this)),
      menus_(new QMenuBar(this)),
      tools_(new QToolBar(this)),
      pages_(new QTabWidget(this)) {
    letters_->setTable(table);
    tools_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* top = new QWidget(this);
    auto* bars = new QVBoxLayout(top);
    bars->setContentsMargins(0, 0, 0, 0);
    bars->setSpacing(0);
    bars->addWidget(menus_);
    bars->addWidget(tools_);
    // Hidden until addMenu is called, so a letter without menus shows no empty bar.
    menus_->hide();
    auto* layout = new QVBoxLayout(this);
    // Qt keeps a layout's menu bar widget at the top, outside the margins, so both bars span the
    // full width of the screen.
    layout->setMenuBar(top);
    layout->addWidget(pages_, 1);
    watchForUnsavedChanges(letters_);
    resize(760, 560);
}

LetterScreen::~LetterScreen() = default;

QWidget* LetterScreen::addPage(const QString& caption) {
    auto* page = new QWidget(pages_);
    auto* form = new QFormLayout;
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    page->setProperty("zvForm", QVariant::fromValue(static_cast<QObject*>(form)));
    // formOf finds the form by this name. The add functions use its result without a null check,
    // so the page they are given must come from addPage.
    form->setObjectName(QStringLiteral("form"));
    pages_->addTab(page, caption);
    // A single page needs no tab.
    pages_->tabBar()->setVisible(pages_->count() > 1);
    return page;
}

QMenu* LetterScreen::addMenu(const QString& title) {
    menus_->show();
    return menus_->addMenu(title);
}

QFormLayout* LetterScreen::formOf(QWidget* page) const {
    return page->findChild<QFormLayout*>(QStringLiteral("form"));
}

DbLineEdit* LetterScreen::addText(QWidget* page, const QString& label, const QString& field) {
    auto* edit = new DbLineEdit(page);
    // The edit carries its field's name, so it can be found by that name among the page's
    // children.
    edit->setObjectName(field);
    edit->bind(letters_, field);
    formOf(page)->addRow(label, edit);
    return edit;
}

DbDateEdit* LetterScreen::addDate(QWidget* page, const QString& label, const QString& field) {
    auto* edit = new DbDateEdit(page);
    edit->setObjectName(field);
    edit->bind(letters_, field);
    edit->setMaximumWidth(120);
    formOf(page)->addRow(label, edit);
    return edit;
}

RichTextEditor* LetterScreen::addRichText(QWidget* page, const QString& label,
                                          const QString& field) {
    auto* editor = new RichTextEditor(page);
    editor->setObjectName(field);
    editor->bind(letters_, field);
    editor->setMinimumHeight(160);
    // Without a label the editor takes both columns of the form, and so the full width of the
    // page.
    if (label.isEmpty())
        formOf(page)->addRow(editor);
    else
        formOf(page)->addRow(label, editor);
    return editor;
}

DbGrid* LetterScreen::addList(QWidget* page, const QStringList& fields) {
    auto* grid = new DbGrid(page);
    grid->setObjectName(QStringLiteral("Grade"));
    grid->bind(letters_, fields);
    // The list goes into the page's outer layout, below the form, whatever the order in which
    // edits are added later.
    page->layout()->addWidget(grid);
    // Joining the list is not enough by itself: the grid is bound when addTool or openLetters next
    // calls bindStateButtons.
    browsingTools_ << grid;
    return grid;
}

QButtonGroup* LetterScreen::addChoices(QWidget* page, const QString& title,
                                       const QStringList& items, int checked, QGroupBox** frame) {
    auto* box = new QGroupBox(title, page);
    auto* row = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        button->setChecked(i == checked);
        // The id is the item's position, which is what choice() returns. Since positions start at
        // 0, a `checked` of -1 matches no button.
        group->addButton(button, i);
        row->addWidget(button);
    }
    formOf(page)->addRow(box);
    if (frame)
        *frame = box;
    return group;
}

int LetterScreen::choice(const QButtonGroup* group) {
    return group ? group->checkedId() : -1;
}

DbNavigator* LetterScreen::setNavigator(DbNavigator::Buttons buttons) {
    navigator_ = new DbNavigator(buttons, this);
    navigator_->setObjectName(QStringLiteral("Navegador"));
    navigator_->bind(letters_);
    // Insert, Post and Delete get handlers here only when asked for, and each checks write access
    // before it touches the table. afterNewRow runs only once append has succeeded, so an override
    // can count on a started row to fill in.
    if (buttons & DbNavigator::Insert)
        navigator_->setAction(DbNavigator::Insert, [this] {
            if (!WriteAccess::check(*letters_, this))
                return;
            if (attempt([this] { letters_->append(); }))
                afterNewRow();
        });
    if (buttons & DbNavigator::Post)
        navigator_->setAction(DbNavigator::Post, [this] {
            if (WriteAccess::check(*letters_, this))
                post(*letters_);
        });
    if (buttons & DbNavigator::Delete)
        navigator_->setAction(DbNavigator::Delete, [this] {
            // An empty table or refused access ends here, before the user is asked to confirm
            // anything.
            if (letters_->isEmpty() || !WriteAccess::check(*letters_, this))
                return;
            if (desktop().confirm(QStringLiteral("Excluir o registro?"), QString(),
                                  Desktop::Yes | Desktop::No, this))
                attempt([this] { letters_->remove(); });
        });
    // The cast relies on the constructor having set a QVBoxLayout. The navigator lands below the
    // pages, and a second call would add another one under it.
    static_cast<QVBoxLayout*>(layout())->addWidget(navigator_);
    return navigator_;
}

QAction* LetterScreen::addTool(const QString& caption, const std::function<void()>& handler,
                               bool whileBrowsingOnly) {
    QAction* action = tools_->addAction(caption, this, handler);
    if (whileBrowsingOnly) {
        browsingTools_ << action;
        // The whole list is bound again, with the new action in it, so tools may also be added
        // after the table is opened.
        bindStateButtons(letters_, browsingTools_, {});
    }
    return action;
}

void LetterScreen::openLetters(const QString& order, bool onLast) {
    letters_->setOrder(order);
    // Going to the last row is part of the same attempt as the opening, while the binding below is
    // made whether or not the attempt succeeded.
    attempt([this, onLast] {
        letters_->open();
        if (onLast)
            letters_->last();
    });
    bindStateButtons(letters_, browsingTools_, {});
}

QString LetterScreen::lettersFolder() {
    const AppSettings settings = TTab::programSettings();
    return settings.value(QStringLiteral("Folders/Letters"),
                          QDir(settings.dataFolder()).filePath(QStringLiteral("Cartas")));
}

QAction* LetterScreen::addCopyTool(std::function<std::unique_ptr<PrintableDocument>()> make,
                                   std::function<QString()> who) {
    // `make` and `who` are captured by value because the action outlives this call. `who` is asked
    // only after `make` has given a document, so it may rely on the choices `make` insists on.
    return addTool(QStringLiteral("Salvar Cópia"), [this, make, who] {
        if (letters_->isEditing())
            return;
        std::unique_ptr<PrintableDocument> document = make();
        if (document)
            saveCopy(*document, who());
    });
}

void LetterScreen::saveCopy(PrintableDocument& document, const QString& who) {
    const QString folder = lettersFolder();
    QString error;
    // mkpath creates missing parent folders too, and also succeeds when the folder is already
    // there.
    if (!QDir().mkpath(folder)) {
        desktop().error(QStringLiteral("Não foi possível criar a pasta das cartas: ") + folder,
                        QString(), this);
        return;
    }
    // The day comes from the tab and not from the system clock, so a test with a fixed day knows
    // the file name beforehand.
    const QString path = letterCopyFileName(folder, who, tab_.today());
    if (!document.writePdf(path, &error)) {
        desktop().error(QStringLiteral("Não foi possível salvar a cópia da carta em ") + path +
                            QStringLiteral("\n") + error,
                        QString(), this);
        return;
    }
    desktop().information(QStringLiteral("Cópia da carta salva em ") + path, QString(), this);
}
