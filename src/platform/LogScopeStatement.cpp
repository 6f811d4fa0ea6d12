/*
 * Maps the kind of a row condition to a fixed WHERE clause and the values to bind, listed in the
 * order of its question marks. The leading space lets the clause directly follow a statement's
 * text.
 */
#include "platform/LogScopeStatement.h"

namespace ovanta {

LogStatement StatementFor(const LogRowCondition& c) {
    using K = LogRowCondition::Kind;
    switch (c.Which) {
        case K::All:
            return {};
        case K::User:
            return {" WHERE loguser = ?", {c.User}};
        case K::UserTrip:
            return {" WHERE loguser = ? AND trip = ?", {c.User, c.Trip}};
        case K::UserTripSession:
            return {" WHERE loguser = ? AND trip = ? AND logsession = ?", {c.User, c.Trip, c.Session}};
        case K::Trip:
            return {" WHERE trip = ?", {c.Trip}};
        case K::TripSession:
            return {" WHERE trip = ? AND logsession = ?", {c.Trip, c.Session}};
    }
    // Reached only by a value outside the enum: the clause is false for every row, so it matches
    // nothing instead of everything.
    return {" WHERE 0", {}};
}

}  // namespace ovanta
