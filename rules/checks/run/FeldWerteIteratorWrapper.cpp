/*
 * Passes each call on to the iterator it owns and traces it, naming the iterator by its address so
 * that several can be told apart in the log. A caller tests isGueltig, reads the element and then
 * calls weiter. Reading without a valid entry is logged and thrown, whereas weiter goes straight
 * to the iterator without a test.
 */
#include "rules/checks/run/FeldWerteIteratorWrapper.h"

#include <charconv>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "rules/core/support/ILogger.h"

namespace olvernrules_48_0 {

namespace {

std::string adresse(const void* objekt) {
    // Two hex digits per byte hold any address, 16 for an 8-byte pointer. to_chars writes no
    // terminator, hence the append by range.
    char ziffern[2 * sizeof(std::uintptr_t)];
    char* ende = std::to_chars(ziffern, std::end(ziffern), reinterpret_cast<std::uintptr_t>(objekt), 16).ptr;
    return std::string("0x").append(ziffern, ende);
}

}  // namespace

FeldWerteIteratorWrapper::FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator)
    : logger_(logger), iterator_(std::move(iterator)) {
    if (isTraceEnabled()) logger_->trace("Neuer FeldWerteIteratorWrapper fuer iterator @" + adresse(iterator_.get()));
}

const IIdentifier* FeldWerteIteratorWrapper::getAktuellesElement() const {
    if (!isGueltig()) {
        // Built before the logger is asked, because the exception needs the text even without a
        // logger.
        const std::string text = "Es wird versucht das aktuelle Element fuer den FeldWerteIterator @" +
                                 adresse(iterator_.get()) + " abzufragen, aber dieser iterator ist nicht gueltig.";
        if (logger_ != nullptr && logger_->isErrorEnabled()) logger_->error(text);
        throw std::runtime_error(text);
    }
    const IIdentifier* element = iterator_->getIdentifier();
    if (isTraceEnabled()) {
        logger_->trace("Aktuelles Element des FeldWerteIterators @" + adresse(iterator_.get()) + " liefert <" +
                       adresse(element) + ">.");
    }
    return element;
}

void FeldWerteIteratorWrapper::weiter() {
    if (isTraceEnabled()) logger_->trace("FeldWerteIterator @" + adresse(iterator_.get()) + " wird weitergeschaltet.");
    iterator_->next();
}

bool FeldWerteIteratorWrapper::isTraceEnabled() const {
    return logger_ != nullptr && logger_->isTraceEnabled();
}

}  // namespace olvernrules_48_0
