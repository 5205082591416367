#pragma once

class Database;
class Schema;

// Step 5: the tables of the letters (CartaAniver, CartaApresen, CartaConvite,
// CartaPedidoTrans, CartaEnvioTrans), of the events (Evento) and of the
// commemorative dates (Comemoracao), and one number per minute and year on
// Atas: UNIQUE(Ano, Num), so two workstations adding minutes at once can
// never both take the same number. Minutes already numbered twice in a year
// keep the first row's number; the others get the next free numbers of
// their year before the constraint is made.
namespace step4 {

void apply(Database& db);
// The same tables and index for the in-memory schema the datasets read.
void extendSchema(Schema& schema);

}  // namespace step4
