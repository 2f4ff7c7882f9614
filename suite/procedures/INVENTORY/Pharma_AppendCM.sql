-- Adds one credit memo print row of this workstation (parameters @strUserID,
-- @strRefNum, @strDescription, @intQuantity, @monQuantity, @strChargeSlip,
-- @intQtyIssued, @strIdNum); the slip report reads the rows of the user,
-- admission and credit memo number that this workstation wrote.
-- params: strUserID, strRefNum, strDescription, intQuantity, monQuantity, strChargeSlip, intQtyIssued, strIdNum
INSERT INTO INVENTORY..tbInvCMPrint (UserID, RefNum, IDNum, Description, Quantity, Amount, ChargeSlip, QtyIssued,
                                     Workstation)
VALUES (:strUserID, :strRefNum, :strIdNum, :strDescription, :intQuantity, :monQuantity, :strChargeSlip,
        :intQtyIssued, HOST_NAME());
