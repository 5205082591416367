#pragma once

class QProcess;

// A helper program the backup starts (pg_dump, pg_restore, psql) ends with
// this program: killed or crashed, it takes its helpers along, so that a
// restore never goes on alone to replace the data after the user has been
// told nothing happened. What the helper writes is for the user alone.
void tieToThisProgram(QProcess& process);
