#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

class Dataset;
class FieldLink;
class SecretKey;

// The controls of the consultation's subject and account. The dataset, and
// so the database, hold these columns only in their sealed form: a control
// shows the text that the pastor's key opens and writes back the text sealed
// again as the user types. A row sealed under a key that is gone (a master
// changed the password) shows nothing and cannot be changed.
class SealedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    SealedLineEdit(const SecretKey& key, QWidget* parent = nullptr);
    void bind(Dataset* dataset, const QString& field);
    FieldLink* fieldLink() const { return link_; }

private:
    void showValue();
    void onTextEdited(const QString& text);

    const SecretKey& key_;
    FieldLink* link_;
};

class SealedMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    SealedMemo(const SecretKey& key, QWidget* parent = nullptr);
    void bind(Dataset* dataset, const QString& field);
    FieldLink* fieldLink() const { return link_; }

private:
    void showValue();
    void onTextChanged();

    const SecretKey& key_;
    FieldLink* link_;
};
