// SPDX-License-Identifier: MIT

#include "Form.h"

// Passes parent and flags to QWidget; sets no size or layout.
Form::Form(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}
