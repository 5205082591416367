#include "ui/testing/scripted_desktop.h"

#include "ui/printable_document.h"

#include <QDir>
#include <QPdfWriter>
#include <QtGlobal>

ScriptedDesktop::ScriptedDesktop() : previous_(setDesktop(this)) {}

ScriptedDesktop::~ScriptedDesktop() {
    setDesktop(previous_);
}

ScriptedDesktop::Message ScriptedDesktop::lastMessage() const {
    return messages_.isEmpty() ? Message{Kind::Information, {}, {}, NoButton, NoButton, NoButton}
                               : messages_.last();
}

QStringList ScriptedDesktop::messageTexts() const {
    QStringList out;
    for (const Message& m : messages_)
        out << m.text;
    return out;
}

void ScriptedDesktop::clearRecord() {
    messages_.clear();
    dialogs_.clear();
    urls_.clear();
    programs_.clear();
    documents_.clear();
}

QString ScriptedDesktop::kindName(Kind kind) {
    switch (kind) {
        case Kind::Information:
            return QStringLiteral("information");
        case Kind::Warning:
            return QStringLiteral("warning");
        case Kind::Error:
            return QStringLiteral("error");
        case Kind::Question:
            return QStringLiteral("question");
    }
    return QString();
}

QString ScriptedDesktop::describe() const {
    QStringList lines;
    for (const Message& m : messages_)
        lines << QStringLiteral("%1 \"%2\": \"%3\"").arg(kindName(m.kind), m.title, m.text);
    for (const FileDialog& d : dialogs_)
        lines << QStringLiteral("dialog \"%1\"").arg(d.caption);
    for (const QUrl& u : urls_)
        lines << QStringLiteral("url %1").arg(u.toString());
    for (const ProgramStart& p : programs_)
        lines << QStringLiteral("program %1 %2").arg(p.program, p.arguments.join(QLatin1Char(' ')));
    for (const Document& d : documents_)
        lines << QStringLiteral("%1 \"%2\"")
                     .arg(d.printed ? QStringLiteral("print") : QStringLiteral("preview"), d.title);
    return lines.isEmpty() ? QStringLiteral("nothing shown")
                           : QStringLiteral("shown: ") + lines.join(QStringLiteral("; "));
}

Desktop::Button ScriptedDesktop::message(Kind kind, const QString& title, const QString& text,
                                         Buttons buttons, Button defaultButton, QWidget*) {
    Button chosen = NoButton;
    if (!answers_.isEmpty()) {
        chosen = answers_.dequeue();
        if (!(buttons & chosen))
            qWarning("ScriptedDesktop: answer %d is not among the buttons %d of \"%s\"",
                     int(chosen), int(buttons), qPrintable(text));
    } else if (buttons & Yes) {
        chosen = Yes;
    } else if (buttons & Ok) {
        chosen = Ok;
    } else {
        for (Button b : {Cancel, No})
            if (buttons & b) {
                chosen = b;
                break;
            }
    }
    messages_.append({kind, title, text, buttons, defaultButton, chosen});
    if (inspectMessage_)
        inspectMessage_(messages_.last());
    return chosen;
}

QString ScriptedDesktop::openFileName(const QString& caption, const QString& folder,
                                      const QString& filter, QWidget*) {
    const QString name = fileNames_.isEmpty() ? QString() : fileNames_.dequeue();
    dialogs_.append({FileDialog::Type::Open, caption, folder, filter, name});
    return name;
}

QString ScriptedDesktop::saveFileName(const QString& caption, const QString& suggested,
                                      const QString& filter, QWidget*) {
    const QString name = fileNames_.isEmpty() ? QString() : fileNames_.dequeue();
    dialogs_.append({FileDialog::Type::Save, caption, suggested, filter, name});
    return name;
}

QString ScriptedDesktop::existingFolder(const QString& caption, const QString& folder, QWidget*) {
    const QString name = folders_.isEmpty() ? QString() : folders_.dequeue();
    dialogs_.append({FileDialog::Type::Folder, caption, folder, QString(), name});
    return name;
}

bool ScriptedDesktop::openUrl(const QUrl& url) {
    urls_.append(url);
    return openUrlResult_;
}

bool ScriptedDesktop::startProgram(const QString& program, const QStringList& arguments) {
    programs_.append({program, arguments});
    return startResult_;
}

void ScriptedDesktop::record(PrintableDocument& document, bool printed) {
    Document shown;
    shown.title = document.documentTitle();
    shown.printed = printed;
    if (!pdfFolder_.isEmpty()) {
        shown.pdfPath =
            QDir(pdfFolder_)
                .filePath(QStringLiteral("%1-%2.pdf")
                              .arg(printed ? QStringLiteral("print") : QStringLiteral("preview"))
                              .arg(documents_.size() + 1));
        QPdfWriter writer(shown.pdfPath);
        writer.setPageLayout(document.pageLayout());
        writer.setTitle(shown.title);
        writer.setCreator(QStringLiteral("ScriptedDesktop"));
        writer.setResolution(300);
        shown.pages = document.render(writer);
    }
    if (inspect_)
        inspect_(document, printed);
    documents_.append(shown);
}

void ScriptedDesktop::preview(PrintableDocument& document, QWidget*) {
    record(document, false);
}

bool ScriptedDesktop::print(PrintableDocument& document, QWidget*) {
    if (!printAccepted_) {
        documents_.append({document.documentTitle(), true, -1, QString()});
        return false;
    }
    record(document, true);
    return true;
}
