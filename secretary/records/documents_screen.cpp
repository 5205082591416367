#include "records/documents_screen.h"

#include "database/tab.h"
#include "records/record_reports.h"
#include "host/secretary_church.h"

#include "report/flowing_text_report.h"
#include "ui/db_line_edit.h"
#include "ui/rich_text_editor.h"

#include <QComboBox>

TFDocumentos::TFDocumentos(TTab& tab, QWidget* parent)
    : RegisterScreen(parent), tab_(tab), documents_(new Dataset(tab.db(), this)) {
    setObjectName(QStringLiteral("FDocumentos"));
    setWindowTitle(QStringLiteral("Cadastro de Documentos"));
    setTools(Print | Exit);
    documents_->setTable(QStringLiteral("Documento"));
    documents_->setOrder(QStringLiteral("Nome"));

    RegisterArea* area = addArea(documents_);
    area->addShown(QStringLiteral("Cod"), QStringLiteral("Cod"));
    area->addText(QStringLiteral("Nome"), QStringLiteral("Nome"));
    area->addDate(QStringLiteral("Data"), QStringLiteral("Data"));
    EdTexto = new RichTextEditor;
    EdTexto->setObjectName(QStringLiteral("EdTexto"));
    EdTexto->bind(documents_, QStringLiteral("Texto"));
    EdTexto->setMinimumHeight(300);
    area->addRow(QStringLiteral("Texto"), EdTexto);
    CmbPesquisa = new QComboBox;
    CmbPesquisa->setObjectName(QStringLiteral("CmbPesquisa"));
    area->addRow(QStringLiteral("Pesquisa"), CmbPesquisa);
    area->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                       DbNavigator::Delete | DbNavigator::Edit | DbNavigator::Post |
                       DbNavigator::Cancel);
    area->setRemoveQuestion(QStringLiteral("Excluir este documento?"));
    area->afterSave([this](Dataset&) { fillPicker(); });
    setPrintHandler([this] { ToolPrintClick(); });

    // The dataset is handed over before rowsReset is connected, so the first fill of the picker
    // comes from the direct call below.
    attempt([this] { useOwn(documents_); });
    connect(documents_, &Dataset::rowsReset, this, &TFDocumentos::fillPicker);
    connect(CmbPesquisa, &QComboBox::activated, this, &TFDocumentos::CmbPesquisaChange);
    fillPicker();
    resize(760, 640);
}

// Rebuilds the picker from the loaded rows, with the name as text and Cod as the item's data, so
// two documents of the same name still lead to their own rows. If either column is not found, the
// picker stays empty.
void TFDocumentos::fillPicker() {
    const QSignalBlocker quiet(CmbPesquisa);
    CmbPesquisa->clear();
    const int nome = documents_->fieldIndex(QStringLiteral("Nome"));
    const int cod = documents_->fieldIndex(QStringLiteral("Cod"));
    if (nome < 0 || cod < 0)
        return;
    for (int row = 0; row < documents_->recordCount(); ++row)
        CmbPesquisa->addItem(documents_->displayTextAt(row, nome), documents_->valueAt(row, cod));
    // The first item added to an empty combo box becomes the current one, so the choice is cleared
    // to show that nothing has been picked yet.
    CmbPesquisa->setCurrentIndex(-1);
}

void TFDocumentos::CmbPesquisaChange(int index) {
    if (index < 0 || documents_->isEditing())
        return;
    documents_->locate(QStringLiteral("Cod"), CmbPesquisa->itemData(index));
}

void TFDocumentos::ToolPrintClick() {
    if (documents_->isEditing())
        return;
    if (documents_->isEmpty()) {
        desktop().information(QStringLiteral("Não há registros para este relatório!"), QString(),
                              this);
        return;
    }
    // The report gets the current row's values in a map keyed by field name and not the dataset
    // itself.
    QVariantMap row;
    for (const QString& field : documents_->fieldNames())
        row.insert(field, documents_->value(field));
    auto report = documentReport(secretaryChurch(*tab_.TbOrvel), row);
    desktop().preview(*report, this);
}
