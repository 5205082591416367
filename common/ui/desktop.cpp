#include "ui/desktop.h"

#include "ui/printable_document.h"
#include "ui/system_desktop.h"

#include <QGuiApplication>

namespace {

Desktop*& installedDesktop() {
    static Desktop* current = nullptr;
    return current;
}

QString titleOr(const QString& title) {
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

}  // namespace

void Desktop::information(const QString& text, const QString& title, QWidget* parent) {
    message(Kind::Information, titleOr(title), text, Ok, Ok, parent);
}

void Desktop::warning(const QString& text, const QString& title, QWidget* parent) {
    message(Kind::Warning, titleOr(title), text, Ok, Ok, parent);
}

void Desktop::error(const QString& text, const QString& title, QWidget* parent) {
    message(Kind::Error, titleOr(title), text, Ok, Ok, parent);
}

void Desktop::plain(const QString& text, const QString& title, QWidget* parent) {
    message(Kind::Plain, titleOr(title), text, Ok, Ok, parent);
}

bool Desktop::confirm(const QString& text, const QString& title, Buttons buttons, QWidget* parent) {
    // Only Yes counts as agreement: with Ok | Cancel as the buttons, even Ok gives false.
    return message(Kind::Question, titleOr(title), text, buttons, NoButton, parent) == Yes;
}

void Desktop::previewApart(std::unique_ptr<PrintableDocument> document, QWidget* parent) {
    if (document)
        preview(*document, parent);
}

Desktop& desktop() {
    if (Desktop* d = installedDesktop())
        return *d;
    static SystemDesktop system;
    return system;
}

Desktop* setDesktop(Desktop* replacement) {
    Desktop* previous = installedDesktop();
    installedDesktop() = replacement;
    return previous;
}
