#include "bare_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringListModel>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

BareWindow::BareWindow(const QString& title, bool moneyInUnits) : moneyInUnits_(moneyInUnits) {
    setWindowTitle(title);
    resize(1000, 700);
    top_ = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    left_ = new QVBoxLayout;
    auto* fieldsBox = new QGroupBox(this);
    fields_ = new QGridLayout(fieldsBox);
    left_->addWidget(fieldsBox);
    left_->addStretch(1);
    right_ = new QVBoxLayout;
    auto* totalsBox = new QGroupBox(this);
    totals_ = new QGridLayout(totalsBox);
    right_->addWidget(totalsBox);
    body->addLayout(left_, 3);
    body->addLayout(right_, 2);
    top_->addLayout(body, 1);
}

void BareWindow::addTools(const QStringList& texts) {
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const QString& text : texts)
        bar->addAction(text);
    top_->insertWidget(0, bar);
}

void BareWindow::addField(const QString& caption, QWidget* control) {
    fields_->addWidget(new QLabel(caption, this), fieldRows_, 0);
    fields_->addWidget(control, fieldRows_, 1);
    ++fieldRows_;
}

QLineEdit* BareWindow::addEdit(const QString& caption, const QString& text) {
    auto* edit = new QLineEdit(text, this);
    addField(caption, edit);
    return edit;
}

QComboBox* BareWindow::addCombo(const QString& caption, QSqlQuery& rows, bool code) {
    auto* combo = new QComboBox(this);
    combo->setMaxVisibleItems(20);
    // Sized by a length of its own, not by measuring each of its names.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    QStringList names;
    QVariantList codes;
    while (rows.next()) {
        codes << rows.value(0);
        names << rows.value(1).toString();
    }
    // The names in a list model of their own, the codes beside it in the
    // same order, as a plain program keeps a long pick list.
    combo->setModel(new QStringListModel(names, combo));
    combo->setProperty("codes", codes);
    if (!code) {
        addField(caption, combo);
        return combo;
    }
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new QLineEdit(row));
    line->addWidget(combo, 1);
    addField(caption, row);
    return combo;
}

QCheckBox* BareWindow::addCheck(const QString& text) {
    auto* check = new QCheckBox(text, this);
    fields_->addWidget(check, fieldRows_++, 1);
    return check;
}

QPushButton* BareWindow::addButton(const QString& text) {
    auto* button = new QPushButton(text, this);
    left_->insertWidget(1, button);
    return button;
}

QLabel* BareWindow::addTotal(const QString& caption, const QString& value) {
    auto* label = new QLabel(value, this);
    totals_->addWidget(new QLabel(caption, this), totalRows_, 0);
    totals_->addWidget(label, totalRows_, 1);
    ++totalRows_;
    return label;
}

QTableWidget* BareWindow::addTable(const QStringList& headers, QSqlQuery& rows,
                                   const QList<BareColumn>& columns, int stretch,
                                   QSqlRecord* last) {
    auto* table = new QTableWidget(0, int(columns.size()), this);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QList<QStringList> texts;
    while (rows.next()) {
        if (last)
            *last = rows.record();
        QStringList row;
        for (const BareColumn& c : columns) {
            const QVariant v = rows.value(c.index);
            if (c.kind == BareColumn::Money)
                row << money(v);
            else if (c.kind == BareColumn::Amount)
                row << (v.isNull() ? QString() : amount(v.toDouble()));
            else if (c.kind == BareColumn::Date)
                row << (v.typeId() == QMetaType::QDate
                            ? v.toDate()
                            : QDate::fromString(v.toString().left(10), Qt::ISODate))
                           .toString(QStringLiteral("dd/MM/yyyy"));
            else
                row << v.toString();
        }
        texts << row;
    }
    table->setRowCount(int(texts.size()));
    for (int r = 0; r < texts.size(); ++r)
        for (int c = 0; c < columns.size(); ++c)
            table->setItem(r, c, new QTableWidgetItem(texts.at(r).at(c)));
    right_->addWidget(table, stretch);
    return table;
}

QString BareWindow::money(const QVariant& value) const {
    if (value.isNull())
        return QString();
    return amount(moneyInUnits_ ? value.toLongLong() / 10000.0 : value.toDouble());
}

QString BareWindow::amount(double value) {
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    return brazil.toString(value, 'f', 2);
}
