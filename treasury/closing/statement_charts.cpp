/*
 * Draws the closing figures as charts: the daily balance as a line, departments and months as
 * bars. Each chart function reduces its statement or table to plain points, attaches the axes and
 * returns a view owned by the parent it was given. saveChartPicture() then turns such a view into
 * a PNG for printing.
 */
#include "closing/statement_charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QMap>
#include <QPainter>
#include <QValueAxis>

namespace statementcharts {

namespace {

// The view takes ownership of the chart, so deleting the view frees the chart with its series and
// axes.
QChartView* viewOf(QChart* chart, QWidget* parent) {
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(220);
    return view;
}

QValueAxis* amountAxis() {
    auto* axis = new QValueAxis;
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

// Bars of `sets` side by side over `categories`, amounts up the left.
QChartView* barChart(const QString& title, const QList<QBarSet*>& sets,
                     const QStringList& categories, QWidget* parent) {
    // The series takes over the sets, and the chart takes over the series. Series and axes must be
    // in the chart before attachAxis() can link them.
    auto* series = new QBarSeries;
    for (QBarSet* set : sets)
        series->append(set);
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->addSeries(series);
    auto* axis = new QBarCategoryAxis;
    axis->append(categories);
    chart->addAxis(axis, Qt::AlignBottom);
    series->attachAxis(axis);
    QValueAxis* values = amountAxis();
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    return viewOf(chart, parent);
}

}  // namespace

QChartView* cashBalanceChart(const cashstatement::Statement& statement, QWidget* parent) {
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Saldo do período por dia"));
    auto* series = new QLineSeries;
    series->setName(QStringLiteral("Saldo"));
    // The balance at the end of each day.
    QMap<QDate, double> byDay;
    // A later line of the same day overwrites the earlier one, so lines must come in running
    // order: balances of 100 and then 80 on one day plot 80.
    for (const cashstatement::Line& line : statement.lines)
        byDay[line.date] = line.balance.toDouble();
    // The map yields the days in date order, and the date axis expects milliseconds since the
    // epoch.
    for (auto it = byDay.cbegin(); it != byDay.cend(); ++it)
        series->append(double(it.key().startOfDay().toMSecsSinceEpoch()), it.value());
    chart->addSeries(series);
    auto* days = new QDateTimeAxis;
    days->setFormat(QStringLiteral("dd/MM"));
    chart->addAxis(days, Qt::AlignBottom);
    series->attachAxis(days);
    QValueAxis* values = amountAxis();
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    return viewOf(chart, parent);
}

QChartView* departmentChart(const cashstatement::Statement& statement, QWidget* parent) {
    // Credits are summed in first and debits in second. A department found on one side only keeps
    // 0 on the other, so both bar sets stay as long as the list of names.
    QMap<QString, QPair<double, double>> byDepartment;
    for (const cashstatement::Credit& c : statement.credits)
        byDepartment[c.department].first += c.amount.toDouble();
    for (const cashstatement::Debit& d : statement.debits)
        byDepartment[d.department].second += d.amount.toDouble();
    auto* credits = new QBarSet(QStringLiteral("Créditos"));
    auto* debits = new QBarSet(QStringLiteral("Débitos"));
    QStringList names;
    for (auto it = byDepartment.cbegin(); it != byDepartment.cend(); ++it) {
        names << (it.key().isEmpty() ? QStringLiteral("(sem departamento)") : it.key());
        *credits << it.value().first;
        *debits << it.value().second;
    }
    return barChart(QStringLiteral("Créditos e débitos por departamento"), {credits, debits}, names,
                    parent);
}

QChartView* monthlyTotalsChart(const monthlyanalytic::Table& table, QWidget* parent) {
    auto* totals = new QBarSet(QStringLiteral("Total do mês"));
    QStringList months;
    // Months count from 1 for the names but from 0 in the totals, hence the m - 1.
    for (int m = 1; m <= 12; ++m) {
        months << monthlyanalytic::monthAbbreviation(m);
        *totals << table.monthTotals[m - 1].toDouble();
    }
    return barChart(QStringLiteral("Ofertas por mês"), {totals}, months, parent);
}

// Returns the path once the PNG is written, or an empty string when there is no chart or saving
// fails, which callers take as no picture.
QString saveChartPicture(QChartView* chart, const QString& path) {
    if (!chart)
        return {};
    // Drawn at a size of its own, whatever the screen shows it at.
    const QSize shown = chart->size();
    // The view itself is resized, so that the chart is laid out afresh at 1600 by 720 and not
    // stretched from its screen size; the old size is put back after drawing.
    chart->resize(1600, 720);
    QImage image(QSize(1600, 720), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    chart->render(&painter, QRectF(image.rect()), chart->rect());
    // Painting has to be finished before the image is saved.
    painter.end();
    chart->resize(shown);
    return image.save(path, "PNG") ? path : QString();
}

}  // namespace statementcharts
