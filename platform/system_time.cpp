/*
 * Fetches the time through the global Application, which must exist before the call.
 */
#include "system_time.h"

#include <stdexcept>

#include "application.h"

void GetSystemTime(TSystemTime* time) {
    if (time == nullptr) {
        throw std::invalid_argument("GetSystemTime needs somewhere to put the time");
    }
    *time = Application->Backend().UtcTimeOfDay();
}
