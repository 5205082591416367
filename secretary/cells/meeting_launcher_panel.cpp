#include "cells/meeting_launcher_panel.h"

#include "cells/group_data.h"
#include "cells/group_form_widgets.h"
#include "cells/group_rules.h"
#include "database/tab.h"

#include "data/db_error.h"
#include "ui/desktop.h"
#include "ui/screen.h"
#include "ui/write_access.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

using groupform::named;

namespace {

const QString kMomentMask = QStringLiteral("99/99/9999 99:99;_");

}  // namespace

MeetingLauncherPanel::MeetingLauncherPanel(const GroupPageContext& context, QWidget* parent)
    : QGroupBox(QStringLiteral("  Lançamento de Datas  "), parent), context_(context) {
    setObjectName(QStringLiteral("PnlDatas"));
    setToolTip(launcher::hintText());
    auto* form = new QGridLayout(this);
    auto* hint = new QLabel(launcher::hintText());
    hint->setWordWrap(true);
    form->addWidget(hint, 0, 0, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("Hora Reunião")), 1, 0);
    EdtHora = named(new QLineEdit, QStringLiteral("EdtHora"));
    EdtHora->setInputMask(QStringLiteral("99:99;_"));
    EdtHora->installEventFilter(&context_.screen);
    form->addWidget(EdtHora, 1, 1);
    for (int w = 0; w < launcher::kWeeks; ++w) {
        ChkSemana[w] = named(new QCheckBox(QStringLiteral("Semana %1").arg(w + 1)),
                             QStringLiteral("ChkSemana%1").arg(w + 1));
        EdtSemana[w] = named(new QLineEdit, QStringLiteral("EdtSemana%1").arg(w + 1));
        EdtSemana[w]->setInputMask(kMomentMask);
        // Wide enough for day and time together ("01/2027 09:00" hid the day).
        EdtSemana[w]->setMinimumWidth(
            EdtSemana[w]->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00")) + 16);
        EdtSemana[w]->installEventFilter(&context_.screen);
        form->addWidget(ChkSemana[w], 2 + w, 0);
        form->addWidget(EdtSemana[w], 2 + w, 1);
        connect(ChkSemana[w], &QCheckBox::clicked, this, [this, w] { ChkSemanaClick(w); });
    }
    ChkTodos = named(new QCheckBox(context_.model().launchAllCaption), QStringLiteral("ChkTodos"));
    form->addWidget(ChkTodos, 7, 0, 1, 2);
    BtnConfirmar =
        named(new QPushButton(QStringLiteral("Confirmar")), QStringLiteral("BtnConfirmar"));
    BtnSairDatas = named(new QPushButton(QStringLiteral("Sair")), QStringLiteral("BtnSairDatas"));
    connect(BtnConfirmar, &QPushButton::clicked, this, &MeetingLauncherPanel::BtnConfirmarClick);
    connect(BtnSairDatas, &QPushButton::clicked, this, &MeetingLauncherPanel::BtnSairDatasClick);
    form->addWidget(BtnConfirmar, 8, 0);
    form->addWidget(BtnSairDatas, 8, 1);
    hide();
}

void MeetingLauncherPanel::open() {
    show();
    EdtHora->setFocus();
}

void MeetingLauncherPanel::focusLeft(QObject* watched) {
    if (watched == EdtHora) {
        if (!EdtHoraExit())
            QMetaObject::invokeMethod(EdtHora, qOverload<>(&QWidget::setFocus),
                                      Qt::QueuedConnection);
    }
    for (int w = 0; w < launcher::kWeeks; ++w) {
        if (watched == EdtSemana[w] && !EdtSemanaExit(w))
            QMetaObject::invokeMethod(EdtSemana[w], qOverload<>(&QWidget::setFocus),
                                      Qt::QueuedConnection);
    }
}

void MeetingLauncherPanel::CalendarioClick(const QDate& day) {
    if (!isVisible())
        return;
    const QString time = EdtHora->text();
    if (launcher::isBlankTime(time)) {
        EdtHora->setFocus();
        desktop().information(launcher::noTimeText(), QString(), &context_.screen);
        return;
    }
    if (!launcher::parseTime(time).isValid()) {
        desktop().warning(launcher::badTimeText(time), QString(), &context_.screen);
        return;
    }
    EdtSemana[launcher::weekOfDay(day.day())]->setText(launcher::momentText(day, time));
}

void MeetingLauncherPanel::ChkSemanaClick(int week) {
    if (ChkSemana[week]->isChecked())
        EdtSemana[week]->setFocus();
}

bool MeetingLauncherPanel::EdtSemanaExit(int week) {
    const QString text = EdtSemana[week]->text();
    if (launcher::parseMoment(text).isValid())
        return true;
    QString digits = text;
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digits.isEmpty()) {
        ChkSemana[week]->setChecked(false);
        return true;
    }
    // The classes' screen names what was typed in the first week.
    const QString message = !context_.model().isCells() && week == 0
                                ? launcher::badTimeOnLeaveText(text)
                                : grouprules::invalidMomentText();
    desktop().warning(message, QString(), &context_.screen);
    return false;
}

bool MeetingLauncherPanel::EdtHoraExit() {
    const QString text = EdtHora->text();
    if (launcher::isBlankTime(text) || launcher::parseTime(text).isValid())
        return true;
    desktop().warning(launcher::badTimeOnLeaveText(text), QString(), &context_.screen);
    return false;
}

void MeetingLauncherPanel::BtnConfirmarClick() {
    Screen& screen = context_.screen;
    QList<QDateTime> moments;
    for (int w = 0; w < launcher::kWeeks; ++w) {
        if (!ChkSemana[w]->isChecked())
            continue;
        const QDateTime at = launcher::parseMoment(EdtSemana[w]->text());
        if (!at.isValid()) {
            EdtSemana[w]->setFocus();
            desktop().warning(grouprules::invalidMomentText(), QString(), &screen);
            return;
        }
        moments << at;
    }
    if (moments.isEmpty()) {
        desktop().information(grouprules::noWeekChosenText(), QString(), &screen);
        return;
    }
    Database& db = context_.tab.db();
    if (!WriteAccess::check(db, &screen))
        return;
    const bool done = screen.attempt([&] {
        const QList<int> groups = ChkTodos->isChecked()
                                      ? grouprules::activeGroups(db, context_.model())
                                      : QList<int>{context_.data.group()};
        if (groups.contains(0))
            throw RuleError(grouprules::noMeetingText());
        grouprules::launchMeetings(db, context_.model(), groups, moments);
        context_.data.scopeChildren();
    });
    if (!done)
        return;
    desktop().information(grouprules::launchedText(), QString(), &screen);
    reset();
    BtnConfirmar->setEnabled(false);
    if (launched)
        launched();
}

void MeetingLauncherPanel::reset() {
    for (QCheckBox* week : ChkSemana)
        week->setChecked(false);
    ChkTodos->setChecked(false);
}

void MeetingLauncherPanel::BtnSairDatasClick() {
    hide();
    BtnConfirmar->setEnabled(true);
}
