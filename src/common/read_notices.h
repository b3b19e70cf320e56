// The notices of a block's reader: texts for the user about a field of an old block that is now read
// otherwise (a thickness halved, line forces doubled). The reader adds them; the caller that loads
// the file shows them as message boxes on the window road and drops them on the batch road.
#pragma once

#include <string>
#include <vector>

using Read_Notices = std::vector<std::string>;
