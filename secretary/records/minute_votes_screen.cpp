#include "records/minute_votes_screen.h"

#include "database/tab.h"
#include "host/screen_registry.h"

#include "data/db_error.h"
#include "ui/db_line_edit.h"

TFAtaVoto::TFAtaVoto(TTab& tab, QWidget* parent)
    : RegisterScreen(parent), votes_(new Dataset(tab.db(), this)) {
    setObjectName(QStringLiteral("FAtaVoto"));
    setWindowTitle(QStringLiteral("Atas :: Cadastro de Votos"));
    setTools(NoTool);

    Dataset* minutes = tab.TbAtas;
    votes_->setTable(QStringLiteral("AtasVoto"));
    // Vote numbers are text; "9" comes before "10".
    votes_->setOrder(QStringLiteral("CdAta, LENGTH(Voto), Voto"));
    votes_->setMasterLink(minutes, QStringLiteral("CdAta"), QStringLiteral("Cod"));
    attempt([this] { useOwn(votes_); });

    RegisterArea* area = addArea(votes_);
    DbLineEdit* voto = area->addText(QStringLiteral("Voto"), QStringLiteral("Voto"));
    voto->setObjectName(QStringLiteral("EdVoto"));
    area->addText(QStringLiteral("Descrição"), QStringLiteral("Descricao"))
        ->setObjectName(QStringLiteral("EdDescricao"));
    area->setList({QStringLiteral("Voto"), QStringLiteral("Descricao")});
    area->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                       DbNavigator::Delete | DbNavigator::Post | DbNavigator::Cancel);
    area->setRemoveQuestion(QStringLiteral("Excluir este voto?"));
    // A minute still being inserted has no stored row for a vote to refer to, so a new vote is
    // refused. Editing a minute that is already stored does not block it.
    area->beforeNew([minutes] {
        if (!minutes->isOpen() || minutes->isEmpty() || minutes->state() == Dataset::State::Insert)
            throw RuleError(noMinuteMessage(), QString());
    });
    // Writes the link field itself, so that the new vote belongs to the minute current at that
    // moment.
    area->onNewRow([minutes](Dataset& row) {
        row.setValue(QStringLiteral("CdAta"), minutes->value(QStringLiteral("Cod")));
    });

    // The votes belong to the minutes screen: they go when it goes.
    if (ScreenHost* host = screenHost())
        if (Screen* atas = host->openedScreen(QStringLiteral("TFAtas")))
            connect(atas, &Screen::closed, this, &QWidget::close);
    resize(520, 420);
}

QString TFAtaVoto::noMinuteMessage() {
    return QStringLiteral("Salve a ata antes de lançar os seus votos.");
}
