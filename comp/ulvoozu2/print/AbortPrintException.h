#pragma once

#include "host/api/print/PrintException.h"

namespace ulvo::print2 {

/// The data of a block lack something that the print cannot do without.
class AbortPrintException final : public PrintException {
public:
    using PrintException::PrintException;
};

}  // namespace ulvo::print2
