/*
 * A single receivable patient, made on first use and shared by every caller.
 */
#include "receivables/ReceivablePatient.h"

namespace receivables {

ReceivablePatient& receivablePatient()
{
    static ReceivablePatient patient;
    return patient;
}

} // namespace receivables
