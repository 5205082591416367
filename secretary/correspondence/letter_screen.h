#pragma once

#include "ui/db_navigator.h"
#include "ui/screen.h"

#include <QStringList>

#include <functional>
#include <memory>

class DbDateEdit;
class DbGrid;
class DbLineEdit;
class PrintableDocument;
class QAction;
class QButtonGroup;
class QFormLayout;
class QMenu;
class QMenuBar;
class QGroupBox;
class QTabWidget;
class QToolBar;
class RichTextEditor;
class TTab;

// The screen every letter is declared on: a tool bar, the letter's own
// table (saved texts or letters sent) with its edits on one or more tabs, a
// navigator, and the print commands. A letter says which table, which
// fields on which tab, which buttons, and what its print does.
class LetterScreen : public Screen {
    Q_OBJECT
public:
    LetterScreen(TTab& tab, const QString& table, QWidget* parent = nullptr);
    ~LetterScreen() override;

    TTab& tab() const { return tab_; }
    Dataset* letters() const { return letters_; }

    // --- declaration ----------------------------------------------------------
    // A tab of the body (the first one added holds the navigator's row).
    QWidget* addPage(const QString& caption);
    QFormLayout* formOf(QWidget* page) const;
    DbLineEdit* addText(QWidget* page, const QString& label, const QString& field);
    DbDateEdit* addDate(QWidget* page, const QString& label, const QString& field);
    RichTextEditor* addRichText(QWidget* page, const QString& label, const QString& field);
    DbGrid* addList(QWidget* page, const QStringList& fields);
    // A frame of exclusive choices ("Pastor", "Pastora", "Nenhum");
    // `checked` -1 leaves none chosen.
    QButtonGroup* addChoices(QWidget* page, const QString& title, const QStringList& items,
                             int checked, QGroupBox** frame = nullptr);
    DbNavigator* setNavigator(DbNavigator::Buttons buttons);
    DbNavigator* navigator() const { return navigator_; }
    QAction* addTool(const QString& caption, const std::function<void()>& handler,
                     bool whileBrowsingOnly = true);
    QToolBar* toolBar() const { return tools_; }
    // A menu of the screen's menu bar, above the tool bar.
    QMenu* addMenu(const QString& title);
    QTabWidget* pages() const { return pages_; }
    // "Salvar Cópia": the letter as `make` builds it (null when it refused,
    // with its own message) written as PDF into the letters' folder of the
    // settings (Folders/Letters), named after `who` and today.
    QAction* addCopyTool(std::function<std::unique_ptr<PrintableDocument>()> make,
                         std::function<QString()> who);
    static QString lettersFolder();
    void saveCopy(PrintableDocument& document, const QString& who);

    // Opens the table (in `order`) and shows its last row.
    void openLetters(const QString& order, bool onLast = true);

    // The choice made in a group (-1 none).
    static int choice(const QButtonGroup* group);

protected:
    // Called by the navigator's insert after the row was started.
    virtual void afterNewRow() {}

private:
    TTab& tab_;
    Dataset* letters_;
    QMenuBar* menus_;
    QToolBar* tools_;
    QTabWidget* pages_;
    DbNavigator* navigator_ = nullptr;
    QList<QObject*> browsingTools_;
};
