-- Removes a user's credit memo print rows of one admission or visit and
-- credit memo number (parameters @strID, @strIdNum, @strRefNum) that this
-- workstation wrote: the rows another workstation is printing stay.
-- params: strID, strIdNum, strRefNum
DELETE FROM INVENTORY..tbInvCMPrint
WHERE UserID = :strID AND IDNum = :strIdNum AND RefNum = :strRefNum AND Workstation = HOST_NAME();
