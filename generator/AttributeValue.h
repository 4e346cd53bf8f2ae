// SPDX-License-Identifier: MIT

#pragma once

#include "PageFormat.h"

#include <QString>

// What the page writes between the quotes of an attribute. A value is taken as a whole, never
// as markup: a quote in a file name or an e-mail address must not end the attribute and start
// another. A value without any of the characters named below is written unchanged.
class AttributeValue
{
public:
    AttributeValue() = delete;

    // Any attribute value: "&" becomes "&amp;" and '"' becomes "&quot;". A page of the form
    // before escaping (`format`) takes the value as it stands.
    static QString escaped(const QString &value, PageFormat format = NewestPageFormat);

    // An image's file name as the address that finds the file beside the page: "%", "#", "?"
    // and control characters are percent-encoded (their UTF-8 bytes, as "%25", "%23", "%3F",
    // "%0A"), so the browser reads them as part of the name and not as an escape, a fragment
    // or a query; then the result is escaped as any value. A space stays a space.
    static QString fileAddress(const QString &fileName, PageFormat format = NewestPageFormat);
    // Whether a file address percent-encodes `c`.
    static bool percentEncodes(char32_t c);
};
