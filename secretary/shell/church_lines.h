#pragma once

#include <QString>

class Dataset;

// The texts built from the church's settings row (TbOrvel). Empty pieces keep
// their separators.
namespace ChurchLines {

// "Orvel: Secretaria de Igreja .:. " + church + " - " + city.
QString mainCaption(const Dataset& orvel);
// "  " + church + " - " + neighbourhood + " - " + city.
QString statusLine(const Dataset& orvel);
// city + " - " + state, under the address in the login window.
QString cityLine(const Dataset& orvel);

}  // namespace ChurchLines
