#include "database/treasury_church.h"
#include "registers/phone_book_report.h"
#include "registers/registers.h"

#include "data/dataset.h"
#include "database/tab.h"
#include "register/record_search.h"
#include "report/report.h"
#include "ui/desktop.h"

namespace {

const QString kNome = QStringLiteral("Nome");

}  // namespace

TFAgeFon::TFAgeFon(TTab& tab, QWidget* parent) : RegisterScreen(parent), tab_(tab) {
    setObjectName(QStringLiteral("FAgeFon"));
    setWindowTitle(QStringLiteral("Agenda Telefônica"));
    TbAgeFon = new Dataset(tab.db(), this);
    TbAgeFon->setTable(QStringLiteral("AgeFon"));
    TbAgeFon->setOrder(kNome);
    useOwn(TbAgeFon);

    RegisterArea* area = addArea(TbAgeFon);
    CmbPesquisa = new RecordSearch(TbAgeFon, QStringLiteral("Cod"), kNome);
    CmbPesquisa->setObjectName(QStringLiteral("CmbPesquisa"));
    area->addRow(QStringLiteral("Pesquisa"), CmbPesquisa);
    area->addShown(QStringLiteral("Cod"), QStringLiteral("Cod"));
    area->addText(QStringLiteral("Nome"), kNome);
    area->addText(QStringLiteral("Fone1"), QStringLiteral("Fone1"));
    area->addText(QStringLiteral("Fone2"), QStringLiteral("Fone2"));
    area->addText(QStringLiteral("Celular"), QStringLiteral("Celular"));
    area->addText(QStringLiteral("Email"), QStringLiteral("Email"));
    area->addText(QStringLiteral("Obs"), QStringLiteral("Obs"));
    area->setNavigator();
    area->table()->setCaption(QStringLiteral("Fone1"), QStringLiteral("Fone"));
    area->setList({kNome, QStringLiteral("Fone1"), QStringLiteral("Celular")});
    bindStateButtons(TbAgeFon, {CmbPesquisa}, {});

    setTools(Tools(kUsualTools) | Print);
    setPrintHandler([this] { printPhoneBook(); });
}

void TFAgeFon::printPhoneBook() {
    auto report = phoneBookReport(*TbAgeFon, treasuryChurch(*tab_.TbZelvara));
    desktop().preview(*report, this);
}
