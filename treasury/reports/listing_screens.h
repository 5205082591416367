#pragma once

#include "reports/listing_screen.h"

// The seventeen listings of the "Relatórios" menu, each declared in its
// constructor on the listing screen (donor_listings.cpp, credit_listings.cpp,
// debit_listings.cpp, congregation_listings.cpp).

// "Lista de Doadores": donors by congregation and function, active or not.
class TFPrintDoadores : public ListingScreen {
    Q_OBJECT
public:
    explicit TFPrintDoadores(TTab& tab, QWidget* parent = nullptr);

private:
    // The drop-downs and their "Todos" boxes exclude each other.
    void linkAll(const QString& combo, const QString& box);
};

// "Consulta :: Doadores por Oferta": each donor's closed credits of one kind of offering.
class TFConsDoadOfe : public ListingScreen {
    Q_OBJECT
public:
    explicit TFConsDoadOfe(TTab& tab, QWidget* parent = nullptr);
};

// "Consulta :: Doador por Departamento": the closed credits of one department, donor by donor.
class TFDoadorDepart : public ListingScreen {
    Q_OBJECT
public:
    explicit TFDoadorDepart(TTab& tab, QWidget* parent = nullptr);
};

// "Consulta :: Doadores por Congregação": the closed credits of one congregation, donor by donor.
class TFDoadorCongreg : public ListingScreen {
    Q_OBJECT
public:
    explicit TFDoadorCongreg(TTab& tab, QWidget* parent = nullptr);
};

// "Consulta :: Créditos :: Geral": every closed credit of a period.
class TFConsCredGeral : public ListingScreen {
    Q_OBJECT
public:
    explicit TFConsCredGeral(TTab& tab, QWidget* parent = nullptr);
};

// "Consulta :: Créditos :: Doadores": each donor's closed credits of a period.
class TFConsCredDoadores : public ListingScreen {
    Q_OBJECT
public:
    explicit TFConsCredDoadores(TTab& tab, QWidget* parent = nullptr);
};

// "Consulta de Creditos e Debitos por Congregação": credits and debits side by side per
// congregation.
class TFConsCredCongreg : public ListingScreen {
    Q_OBJECT
public:
    explicit TFConsCredCongreg(TTab& tab, QWidget* parent = nullptr);
};

// "Consulta por tipo de Ofertas": the credits of one congregation and kind of offering.
class TFConsCredOferta : public ListingScreen {
    Q_OBJECT
public:
    explicit TFConsCredOferta(TTab& tab, QWidget* parent = nullptr);
};

// "Consulta Créditos por Forma de Recebimento": the credits received one way.
class TFConsCredForPgto : public ListingScreen {
    Q_OBJECT
public:
    explicit TFConsCredForPgto(TTab& tab, QWidget* parent = nullptr);
};

// "Consulta Geral de Débitos": every closed debit of a period.
class TFConsDebito : public ListingScreen {
    Q_OBJECT
public:
    explicit TFConsDebito(TTab& tab, QWidget* parent = nullptr);
};

// "Consulta :: Despesa por Congregação": the closed debits of one congregation.
class TFConsDespCongreg : public ListingScreen {
    Q_OBJECT
public:
    explicit TFConsDespCongreg(TTab& tab, QWidget* parent = nullptr);
};

// "Consulta :: Despesa por Congregação / Departamento": closed debits by congregation and
// department.
class TFConsDespDepart : public ListingScreen {
    Q_OBJECT
public:
    explicit TFConsDespDepart(TTab& tab, QWidget* parent = nullptr);
};

// "Consulta dos Débitos por Forma de Pagamento": the debits paid one way.
class TFConsDebForPgto : public ListingScreen {
    Q_OBJECT
public:
    explicit TFConsDebForPgto(TTab& tab, QWidget* parent = nullptr);
};

// "Consulta de Créditos por Mês/Ano de Referência": credits by the month they are for.
class TFConsCredRef : public ListingScreen {
    Q_OBJECT
public:
    explicit TFConsCredRef(TTab& tab, QWidget* parent = nullptr);
};

// "Consulta de Débitos por Mês/Ano de Referência": debits by the month they are for.
class TFConsDebiRef : public ListingScreen {
    Q_OBJECT
public:
    explicit TFConsDebiRef(TTab& tab, QWidget* parent = nullptr);
};

// "Consulta - Resumo por Campo/Distrito": credits and debits per field or district.
class TFConsCampo : public ListingScreen {
    Q_OBJECT
public:
    explicit TFConsCampo(TTab& tab, QWidget* parent = nullptr);
};

// "Consulta Aniversariantes": the active donors whose birthday falls in a window of days.
class TFConsAnivers : public ListingScreen {
    Q_OBJECT
public:
    explicit TFConsAnivers(TTab& tab, QWidget* parent = nullptr);
    // "Atualizar": the birthday keys rewritten from the birth dates.
    void BtnAtualizarClick();
};
