#include "extended.h"

#include "exceptions.h"

namespace zemlix::calc::detail {

void raiseInvalidOp() { throw EInvalidOp(); }

void raiseZeroDivide() { throw EZeroDivide(); }

void raiseOverflow() { throw EOverflow(); }

}  // namespace zemlix::calc::detail
