#pragma once

namespace veltra::store {

// Every date read from the database becomes a local time. With TZ unset, the C library looks
// at the time-zone file again for each such conversion (a file-system call per date read);
// naming the file it would read makes it read the file once. Call first thing in main(),
// before any thread starts. A TZ the user has set is kept.
void readLocalTimeZoneOnce();

} // namespace veltra::store
