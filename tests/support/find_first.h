// Find first into a find record of the test's own: the record is made the
// transfer area for the call, and the area in use before is put back.
#pragma once

#include "platform/platform.h"

namespace test_support {

// True when an entry matches `pattern` under `attr`; its record in `record`.
inline bool find_first_into(DosFindRecord &record, const char *pattern, uint16_t attr,
                            uint16_t *err) {
    const far_ptr_t saved = dos_get_dta();
    dos_set_dta(far_address_of(&record));
    const bool found = dos_find_first(pattern, attr, err);
    dos_set_dta(saved);
    return found;
}

}  // namespace test_support
