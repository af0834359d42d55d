#pragma once

#include "store/data_module.h"

#include <QString>

namespace veltra::shell {

// The workstation's settings row as the setup windows edit it: the shared record set of
// `Company`, opened, and read again unless a window is in the middle of changing it (the
// sales and purchase rules write nothing there, but a statement may have).
store::RecordSet& companySettings(store::DataModule& sdata);

// Saves the settings row if a window changed it; the report headings and the rules read the
// new values from then on. A workstation switched to a local database gets it at once.
void saveCompanySettings(store::DataModule& sdata);

// Makes the local main database (its file and tables) when the settings name a local
// database the data folder lacks: a workstation that has worked before and later finds its
// file missing is refused, as a lost shop (a share not mounted, a file deleted), never given
// a new one.
void prepareLocalMainDatabase(store::DataModule& sdata);

// Puts the picture file into a picture column of the settings row (`logo`, `frontimage`) and
// saves the row. Any format this system reads is taken as it is; a file that cannot be read
// or is no picture is refused and changes nothing.
void loadCompanyPicture(store::DataModule& sdata, const QString& column, const QString& path);

// The chooser filter of the picture files loadCompanyPicture takes.
QString pictureFileFilter();

} // namespace veltra::shell
